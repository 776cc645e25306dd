// The message box with one "O~K" button and the yes/no query box.
#pragma once

#include <memory>
#include <string>

#include "ui/application.h"
#include "ui/dialog.h"

namespace vantrel {

// Shows text (carriage returns break lines) in a box titled title on app's desktop until the
// user closes it; nothing without an application.
void ShowMessage(ui::Application* app, const std::string& text, const std::string& title);
// Asks a question with "~Y~es" and "~N~o" ("~N~o" is the default): true only for Yes (false
// without an application).
bool AskYesNo(ui::Application* app, const std::string& text, const std::string& title);

// The boxes as built, not yet run (for callers that need the dialog itself, and for tests).
// The dialog is centred in the desktop when it is inserted.
std::unique_ptr<ui::Dialog> MakeMessageBox(const std::string& text, const std::string& title);
std::unique_ptr<ui::Dialog> MakeYesNoBox(const std::string& text, const std::string& title);

}  // namespace vantrel
