/*
 * Shows windows laid out for an 80 by 23 area in the middle of a larger desktop and switches
 * between them. placeChild() moves a window and records the shift in shifted_, changeBounds()
 * moves it again and updates the record, and unplaceChild() takes the recorded shift back out. The
 * position and the record must therefore change together. Commands for the next and previous
 * window are handled after the group has had the event.
 */
#include "ui/desktop.h"

#include <algorithm>

#include "ui/window.h"

namespace vantrel::ui {

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
    setGrowMode(Grow::HiX | Grow::HiY);
    setOption(Option::Selectable);
}

// A desktop of 100 by 30 gives (10, 3); one smaller than the area gives 0, so windows are not
// shifted to negative cells.
Point Desktop::fixedPlaceOrigin() const {
    return {std::max(0, (width() - kFixedPlaceArea.x) / 2),
            std::max(0, (height() - kFixedPlaceArea.y) / 2)};
}

void Desktop::placeChild(View& child) {
    Group::placeChild(child);
    // Only windows are shifted and recorded; other children stay where the group puts them.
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
    // Both are taken before the base call, which changes the size they are worked out from.
    const Point before = fixedPlaceOrigin();
    const Point oldSize{width(), height()};
    Group::changeBounds(bounds);
    const Point after = fixedPlaceOrigin();
    // A centred window moves with the centre, so it stays centred (or as far from the centre
    // as the user dragged it); a window at a fixed place moves with the fixed-place area.
    auto centreMove = [](int oldExtent, int newExtent, int own) {
        // Each half is rounded before subtracting, as centring does. For a window 21 wide on a
        // desktop going from 80 to 81, this gives 30 - 29 = 1, where half the difference would
        // give 0.
        return (newExtent - own) / 2 - (oldExtent - own) / 2;
    };
    bool moved = false;
    for (auto& [child, shift] : shifted_) {
        const bool cx = child->option(Option::CenterX), cy = child->option(Option::CenterY);
        Point move{cx ? centreMove(oldSize.x, width(), child->width()) : after.x - before.x,
                   cy ? centreMove(oldSize.y, height(), child->height()) : after.y - before.y};
        if (move.x == 0 && move.y == 0) continue;
        child->moveTo(child->bounds().a.x + move.x, child->bounds().a.y + move.y);
        // A centred axis is not recorded, so unplaceChild() does not undo its moves.
        shift = {shift.x + (cx ? 0 : move.x), shift.y + (cy ? 0 : move.y)};
        moved = true;
    }
    if (moved) drawView();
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
    // If the focus cannot move, the order stays as it was. The front window goes to the back only
    // once the next one has the focus.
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
