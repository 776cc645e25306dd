// Running a dialog modally on the desktop.
#pragma once

#include <cstdint>

#include "ui/dialog.h"

namespace vantrel {

// Runs a dialog modally on the desktop and answers its ending command (Cancel when there is
// no application to run it in).
std::uint16_t RunModalDialog(ui::Dialog& dialog);

}  // namespace vantrel
