// Dropping presses of any button but the left one alone.
#include "shell/mouse_button_filter.h"

namespace vantrel {

bool MouseButtonFilter::drops(const ui::Event& e) {
    switch (e.what) {
        case ui::EventKind::MouseDown:
            dropping_ = e.mouse.buttons != ui::button::Left;
            return dropping_;
        case ui::EventKind::MouseMove:
        case ui::EventKind::MouseAuto:
            return dropping_;
        case ui::EventKind::MouseUp: {
            bool drop = dropping_;
            dropping_ = false;
            return drop;
        }
        default:
            return false;
    }
}

std::optional<ui::Event> MouseButtonFilter::nextEvent(int timeoutMs) {
    std::optional<ui::Event> e = inner().nextEvent(timeoutMs);
    // A dropped event counts as "nothing came": the loop goes on as after a timeout.
    if (e && drops(*e)) return ui::Event{};
    return e;
}

}  // namespace vantrel
