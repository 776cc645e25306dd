// The help window on request.
#include "shell/help_request.h"

#include "dialogs/message_box.h"
#include "ui/application.h"
#include "ui/help_file.h"

namespace vantrel {

void ModalHelpWindow::handleEvent(ui::Event& e) {
    ui::HelpWindow::handleEvent(e);
    // A modal window is closed by a Cancel command (Esc, the close icon, Alt+F3).
    if (e.what == ui::EventKind::Command && e.message.command == ui::cm::Cancel &&
        state(ui::State::Modal)) {
        endModal(ui::cm::Cancel);
        e.clear();
    }
}

void ShowHelpTopic(ui::Application* app, const std::string& path, std::uint16_t context) {
    if (!app) return;
    ui::HelpFile file;
    if (path.empty() || file.open(path) != ui::HelpStatus::Ok) {
        ShowMessage(app, CannotOpenHelpText, "");
        return;
    }
    {
        // Run in front of everything, so that an open pull-down does not cover the text it
        // asked for. Centred in the whole screen it stands where centring on the desktop (one
        // line less at the top and at the bottom) puts it.
        ModalHelpWindow window(file, context);
        app->execView(window);
    }
    file.close();
}

}  // namespace vantrel
