/*
 * Turns a navigation key into a target position by plain arithmetic on the caller's numbers, so
 * the result can fall below 0 or pass last: Up at 0 gives -1.
 */
#include "ui/scroll_keys.h"

namespace vantrel::ui {

std::optional<int> scrolledPosition(KeyCode key, int current, int page, int last) {
    switch (key) {
        case key::Up:
            return current - 1;
        case key::Down:
            return current + 1;
        case key::PgUp:
            return current - page;
        case key::PgDn:
            return current + page;
        case key::Home:
        case key::CtrlHome:
        case key::CtrlPgUp:
            return 0;
        case key::End:
        case key::CtrlEnd:
        case key::CtrlPgDn:
            return last;
        default:
            return std::nullopt;
    }
}

}  // namespace vantrel::ui
