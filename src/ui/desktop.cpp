#include "ui/desktop.h"

namespace vantrel::ui {

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
    setGrowMode(Grow::HiX | Grow::HiY);
    setOption(Option::Selectable);
}

void Desktop::draw() {
    DrawBuffer b(width());
    b.moveChar(0, pattern, getColor(app_color::Desktop), width());
    writeLine(0, 0, width(), height(), b);
}

std::vector<View*> Desktop::windows() const {
    std::vector<View*> out;
    for (View* v : zOrder())
        if (v->canTakeFocus()) out.push_back(v);
    return out;
}

void Desktop::nextWindow() {
    std::vector<View*> w = windows();
    if (w.size() < 2) return;
    View* front = w.back();
    if (!focusChild(w[w.size() - 2])) return;
    sendToBack(*front);
}

void Desktop::prevWindow() {
    std::vector<View*> w = windows();
    if (w.size() < 2) return;
    focusChild(w.front());
    bringToFront(*w.front());
}

void Desktop::handleEvent(Event& e) {
    Group::handleEvent(e);
    if (e.what != EventKind::Command) return;
    if (e.message.command == cm::Next) {
        nextWindow();
        e.clear();
    } else if (e.message.command == cm::Prev) {
        prevWindow();
        e.clear();
    }
}

}  // namespace vantrel::ui
