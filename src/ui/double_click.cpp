/*
 * Compares each press with the one before it and then stores it for the next; three quick presses
 * on one cell at 0, 300 and 600 ms count as single, double, single.
 */
#include "ui/double_click.h"

namespace vantrel::ui {

void DoubleClickRecogniser::mark(Event& e) {
    if (e.what != EventKind::MouseDown) return;
    const bool dbl = !lastWasDouble_ && e.mouse.buttons == lastButtons_ &&
                     e.mouse.where == lastPressAt_ &&
                     e.mouse.timeMs - lastPressMs_ <= kDoubleClickMs;
    e.mouse.doubleClick = dbl;
    lastWasDouble_ = dbl;
    lastPressMs_ = e.mouse.timeMs;
    lastPressAt_ = e.mouse.where;
    lastButtons_ = e.mouse.buttons;
}

}  // namespace vantrel::ui
