// The "Stock History" output choice: screen, file or printer.
#pragma once

#include <memory>
#include <optional>

#include "ui/dialog.h"
#include "ui/radio_buttons.h"

namespace vantrel {

enum class OutputChoice { Screen = 0, File = 1, Printer = 2 };

// The dialog as built, not yet run, its radio buttons on "Screen"; `buttons` is set to them
// when given.
std::unique_ptr<ui::Dialog> MakeOutputChoiceDialog(ui::RadioButtons** buttons = nullptr);
// Runs it: the output chosen, or nothing when the user cancelled.
std::optional<OutputChoice> OutputChoiceDialog(ui::Application* app);

}  // namespace vantrel
