// The help the F1 key and the Help command give: the help file's topic for a help context,
// shown in the modal "Help" window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/application.h"
#include "ui/help_viewer.h"

namespace vantrel {

// The message shown when the help file cannot be opened (missing, unreadable or damaged).
inline constexpr const char* CannotOpenHelpText = "Cannot open Help File!";

// The help window run modally: Esc, its close icon and Alt+F3 end it.
class ModalHelpWindow : public ui::HelpWindow {
  public:
    using ui::HelpWindow::HelpWindow;
    void handleEvent(ui::Event& e) override;
};

// Opens the help file at `path` and shows topic `context` in a modal help window of app
// (nothing without one), centred and in front of everything (an open pull-down included); when
// the file cannot be opened, the message box "Cannot open Help File!" with an empty title. The
// file is closed again before this returns.
void ShowHelpTopic(ui::Application* app, const std::string& path, std::uint16_t context);

}  // namespace vantrel
