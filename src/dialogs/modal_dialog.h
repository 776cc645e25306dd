// Running a dialog modally on the desktop.
#pragma once

#include <cstdint>

#include "ui/application.h"
#include "ui/dialog.h"

namespace vantrel {

// Runs a dialog modally on the desktop of app and answers its ending command (Cancel when
// there is no application to run it in).
std::uint16_t RunModalDialog(ui::Application* app, ui::Dialog& dialog);

}  // namespace vantrel
