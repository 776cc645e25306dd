/*
 * Turns keys into commands and commands into the end of a modal run. The window and its controls
 * get each event first, so a control can use up Enter or Esc before the dialog acts on it. Esc is
 * queued as cm::Cancel and comes back as a command, which gives it the same path as a Cancel
 * button; Enter becomes a cm::Default broadcast that the current default button answers.
 */
#include "ui/dialog.h"

#include "ui/keys.h"

namespace vantrel::ui {

Dialog::Dialog(const Rect& bounds, std::string title) : Window(bounds, std::move(title)) {
    setFlags(WindowFlag::Move | WindowFlag::Close);
    setColors(WindowColors::Gray);
}

Dialog::Dialog(Point size, std::string title)
    : Dialog(Rect(0, 0, size.x, size.y), std::move(title)) {
    setOption(Option::Centered);
}

void Dialog::handleEvent(Event& e) {
    Window::handleEvent(e);
    switch (e.what) {
        case EventKind::Key:
            if (e.key.code == key::Esc) {
                e.clear();
                putEvent(Event::command(cm::Cancel));
            } else if (e.key.code == key::Enter) {
                e.clear();
                message(this, EventKind::Broadcast, cm::Default, nullptr);
            }
            break;
        case EventKind::Command:
            switch (e.message.command) {
                case cm::OK:
                case cm::Cancel:
                case cm::Yes:
                case cm::No:
                    // When the dialog is not modal there is no run to end, and the command is left
                    // uncleared for others.
                    if (state(State::Modal)) {
                        endModal(e.message.command);
                        e.clear();
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

bool Dialog::valid(std::uint16_t command) {
    if (command == cm::Cancel) return true;
    return Window::valid(command);
}

}  // namespace vantrel::ui
