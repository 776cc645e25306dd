#include "ui/desktop.h"

#include <algorithm>

#include "ui/window.h"

namespace vantrel::ui {

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
    setGrowMode(Grow::HiX | Grow::HiY);
    setOption(Option::Selectable);
}

Point Desktop::fixedPlaceOrigin() const {
    return {std::max(0, (width() - kFixedPlaceArea.x) / 2),
            std::max(0, (height() - kFixedPlaceArea.y) / 2)};
}

void Desktop::placeChild(View& child) {
    Group::placeChild(child);
    if (!dynamic_cast<Window*>(&child)) return;
    const Point origin = fixedPlaceOrigin();
    Point shift{child.option(Option::CenterX) ? 0 : origin.x,
                child.option(Option::CenterY) ? 0 : origin.y};
    child.moveTo(child.bounds().a.x + shift.x, child.bounds().a.y + shift.y);
    shifted_[&child] = shift;  // also a shift of none: the window moves when the desktop grows
}

void Desktop::unplaceChild(View& child) {
    auto it = shifted_.find(&child);
    if (it == shifted_.end()) return;
    child.moveTo(child.bounds().a.x - it->second.x, child.bounds().a.y - it->second.y);
    shifted_.erase(it);
}

void Desktop::changeBounds(const Rect& bounds) {
    const Point before = fixedPlaceOrigin();
    Group::changeBounds(bounds);
    const Point after = fixedPlaceOrigin();
    if (before == after) return;
    for (auto& [child, shift] : shifted_) {
        Point move{child->option(Option::CenterX) ? 0 : after.x - before.x,
                   child->option(Option::CenterY) ? 0 : after.y - before.y};
        child->moveTo(child->bounds().a.x + move.x, child->bounds().a.y + move.y);
        shift = {shift.x + move.x, shift.y + move.y};
    }
    drawView();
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
