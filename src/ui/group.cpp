#include "ui/group.h"

#include <algorithm>

#include "ui/application.h"

namespace vantrel::ui {

namespace {

bool isFocusedKind(EventKind k) {
    return k == EventKind::Key || k == EventKind::Command;
}

// Compares pointers without following v, so a remembered view that may have left the list can be
// asked about.
bool contains(const std::vector<View*>& list, const View* v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

Group::Group(const Rect& bounds) : View(bounds) {}

// The back pointers are cleared first, so no child being deleted still refers to this group. Views
// that came in through insertView are merely unlinked and stay alive with their owner.
Group::~Group() {
    current_ = nullptr;
    for (View* c : children_) c->owner_ = nullptr;
    children_.clear();
    zorder_.clear();
    // Later children may refer to earlier ones (a label to its control): delete newest first.
    while (!owned_.empty()) owned_.pop_back();
}

// Moves the child by the difference between the centred edge and its present one. In a group 80
// wide, a child 31 wide at x 5 gets (80 - 31) / 2 = 24 and moves by 19. A child wider than the
// group gets a negative left edge and overhangs on both sides.
void Group::placeChild(View& child) {
    if (child.option(Option::CenterX))
        child.bounds_ = child.bounds_.moved((width() - child.width()) / 2 - child.bounds_.a.x, 0);
    if (child.option(Option::CenterY))
        child.bounds_ = child.bounds_.moved(0, (height() - child.height()) / 2 - child.bounds_.a.y);
}

void Group::attach(View& child) {
    child.owner_ = this;
    placeChild(child);
    children_.push_back(&child);
    zorder_.push_back(&child);
    // A child is Active while its group has the focus; setState keeps this up to date later.
    child.setState(State::Active, state(State::Focused));
    // A new window comes to the front and takes the focus, but never from a modal view
    // whose loop is running (a box opened while a dialog waits).
    if (child.canTakeFocus() &&
        (!current_ || (child.option(Option::TopSelect) && !current_->state(State::Modal))))
        setCurrent(&child);
    drawView();
}

View* Group::insert(std::unique_ptr<View> child) {
    if (!child) return nullptr;
    View* raw = child.get();
    // Ownership is stored before attach, which already calls into the child. raw stays valid when
    // owned_ grows, because just the pointers move.
    owned_.push_back(std::move(child));
    attach(*raw);
    return raw;
}

void Group::insertView(View& child) {
    // A view that has an owner, even this group, is left alone, so it cannot appear in the lists
    // twice.
    if (child.owner_) return;
    attach(child);
}

void Group::detach(View& child) {
    if (child.owner_ != this) return;
    bool wasCurrent = current_ == &child;
    // Done while the child is still linked, so it is told that it loses Focused and Selected. It
    // is not asked through valid(), so it cannot refuse.
    if (wasCurrent) setCurrent(nullptr);
    children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &child), zorder_.end());
    // Written straight into state_, so the child's setState override does not run for this change.
    child.state_.set(State::Active, false);
    unplaceChild(child);
    child.owner_ = nullptr;
    // The child is out of both lists by now and cannot be chosen again.
    if (wasCurrent) resetCurrent();
    drawView();
}

std::unique_ptr<View> Group::remove(View& child) {
    if (child.owner_ != this) return nullptr;
    detach(child);
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == &child) {
            std::unique_ptr<View> out = std::move(*it);
            owned_.erase(it);
            return out;
        }
    }
    // The child has still been detached here; nullptr says that the caller already owns it.
    return nullptr;
}

void Group::forget(View& child) {
    detach(child);
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == &child) {
            (void)it->release();
            // After release() the entry is empty, so erasing it deletes nothing.
            owned_.erase(it);
            return;
        }
    }
}

void Group::destroy(View& child) {
    std::unique_ptr<View> owned = remove(child);
    if (!owned) return;
    if (Application* app = application()) app->deleteLater(std::move(owned));
}

void Group::resetCurrent() {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
        if ((*it)->canTakeFocus() && (*it)->option(Option::TopSelect)) {
            setCurrent(*it);
            return;
        }
    }
    // May be nullptr, which leaves the group without a current view.
    setCurrent(firstSelectable());
}

// Changes the stacking alone; the Tab and data order in children_ stays. The owner test comes
// first because it also guarantees that zorder_ is not empty when back() is read.
void Group::bringToFront(View& child) {
    if (child.owner_ != this || zorder_.back() == &child) return;
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &child), zorder_.end());
    zorder_.push_back(&child);
    drawView();
}

// With an earlier order A M B C and a present order A B C M, M goes back in before B. If B has
// left meanwhile, C serves as the anchor. When M was frontmost, or everything in front of it is
// gone, the order stays as it is.
void Group::restorePlace(View& child, const std::vector<View*>& earlierOrder) {
    auto was = std::find(earlierOrder.begin(), earlierOrder.end(), &child);
    if (was == earlierOrder.end()) return;
    // Just behind the first view that stood in front of it then and is still here.
    for (auto next = was + 1; next != earlierOrder.end(); ++next) {
        if (std::find(zorder_.begin(), zorder_.end(), *next) == zorder_.end()) continue;
        zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &child), zorder_.end());
        // The position is looked up again because the erase above may have shifted it.
        zorder_.insert(std::find(zorder_.begin(), zorder_.end(), *next), &child);
        drawView();
        return;
    }
}

void Group::sendToBack(View& child) {
    if (child.owner_ != this || zorder_.front() == &child) return;
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &child), zorder_.end());
    zorder_.insert(zorder_.begin(), &child);
    drawView();
}

View* Group::childAt(Point global) const {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it)
        if ((*it)->state(State::Visible) && (*it)->mouseInView(global)) return *it;
    return nullptr;
}

// The old view loses Focused before Selected, and the new one gains them in the opposite order, so
// a view is not focused without being selected. Focused is passed on only while the group itself
// has it; otherwise setState hands it over when the group gets the focus.
void Group::setCurrent(View* child) {
    if (current_ == child) return;
    if (View* old = current_) {
        if (state(State::Focused)) old->setState(State::Focused, false);
        old->setState(State::Selected, false);
    }
    current_ = child;
    if (child) {
        child->setState(State::Selected, true);
        if (state(State::Focused)) child->setState(State::Focused, true);
    }
}

bool Group::focusChild(View* child) {
    if (child && child->owner_ != this) return false;
    // Happens before the current view is asked, so the child comes forward even if the focus then
    // stays where it is.
    if (child && child->option(Option::TopSelect)) bringToFront(*child);
    if (current_ == child) return true;
    if (current_ && !current_->valid(cm::ReleasedFocus)) return false;
    setCurrent(child);
    return true;
}

View* Group::firstSelectable() const {
    for (View* c : children_)
        if (c->canTakeFocus()) return c;
    return nullptr;
}

bool Group::focusNext(bool backwards) {
    int n = static_cast<int>(children_.size());
    if (n == 0) return false;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (children_[static_cast<std::size_t>(i)] == current_) start = i;
    // With no current child, start just outside the range: forwards the first step lands on 0,
    // backwards on n - 1.
    if (start < 0) start = backwards ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // The added n keeps the index positive, as % can give a negative result: with n 4, start 1
        // and two steps back, -1 % 4 is -1, which becomes 3. Step n returns to the start, so a
        // lone focusable child finds itself and counts as success.
        int i = ((start + (backwards ? -step : step)) % n + n) % n;
        View* c = children_[static_cast<std::size_t>(i)];
        // The first candidate decides: if the current view refuses to let go, no further child is
        // tried.
        if (c->canTakeFocus()) return c == current_ || focusChild(c);
    }
    return false;
}

std::uint16_t Group::execView(View& child) {
    bool inserted = false;
    if (child.owner_ != this) {
        if (child.owner_) return cm::Cancel;
        insertView(child);
        inserted = true;
    }
    View* saved = current_;
    // Only windows come forward to run. A view that cannot be selected (the menu bar) keeps
    // its place, so views in front of it, such as the date on the menu line, stay visible
    // while it runs; should anything have moved it, it goes back to its place afterwards.
    std::vector<View*> savedOrder = zorder_;
    child.setState(State::Modal, true);
    if (child.option(Option::TopSelect)) bringToFront(child);
    setCurrent(&child);
    Application* app = application();
    if (app) app->modalViews_.push_back(&child);
    std::uint16_t result = child.execute();
    if (app && !app->modalViews_.empty() && app->modalViews_.back() == &child)
        app->modalViews_.pop_back();
    child.setState(State::Modal, false);
    if (inserted) {
        remove(child);
    } else if (!child.option(Option::Selectable)) {
        restorePlace(child, savedOrder);
    }
    if (saved && saved != &child && contains(children_, saved))
        setCurrent(saved);
    else if (!current_ || current_ == &child)
        resetCurrent();
    drawView();
    return result;
}

std::uint16_t Group::execute() {
    Application* app = application();
    do {
        endState_ = 0;
        do {
            Event e;
            getEvent(e);
            handleEvent(e);
        } while (endState_ == 0);
        // A finished script must not leave a dialog that refuses to close spinning for ever.
    } while (!valid(endState_) && !(app && app->inputEnded()));
    return endState_;
}

void Group::endModal(std::uint16_t command) {
    if (state(State::Modal))
        endState_ = command;
    else
        View::endModal(command);
}

bool Group::valid(std::uint16_t command) {
    // Only the current child holds the focus, so it alone is asked. Other commands go to the
    // children in insertion order and stop at the first refusal.
    if (command == cm::ReleasedFocus) return !current_ || current_->valid(command);
    std::vector<View*> snapshot = children_;
    for (View* c : snapshot)
        if (contains(children_, c) && !c->valid(command)) return false;
    return true;
}

std::size_t Group::dataSize() const {
    std::size_t n = 0;
    for (const View* c : children_) n += c->dataSize();
    return n;
}

// The record is the children's parts laid end to end: sizes 2, 0 and 10 start at offsets 0, 2 and
// 2 and need 12 bytes. With a shorter span the walk stops at the first child that does not fit
// whole, and the remaining bytes are left untouched.
void Group::getData(std::span<std::uint8_t> rec) const {
    std::size_t at = 0;
    for (const View* c : children_) {
        std::size_t n = c->dataSize();
        if (at + n > rec.size()) return;
        c->getData(rec.subspan(at, n));
        at += n;
    }
}

// Has to walk exactly as getData does, or the offsets no longer match. Children beyond the end of
// a short record keep their values.
void Group::setData(std::span<const std::uint8_t> rec) {
    std::size_t at = 0;
    for (View* c : children_) {
        std::size_t n = c->dataSize();
        if (at + n > rec.size()) return;
        c->setData(rec.subspan(at, n));
        at += n;
    }
}

std::vector<std::uint8_t> Group::dataRecord() const {
    std::vector<std::uint8_t> rec(dataSize());
    getData(rec);
    return rec;
}

void Group::setDataRecord(std::span<const std::uint8_t> rec) {
    setData(rec);
}

void Group::handleEvent(Event& e) {
    View::handleEvent(e);
    if (e.what == EventKind::Nothing) return;

    std::vector<View*> snapshot = children_;
    // Both tests are repeated for each delivery, because an earlier child may have cleared the
    // event or taken a later one out of the group.
    auto deliver = [&](View* c) {
        if (e.what != EventKind::Nothing && contains(children_, c)) c->handleEvent(e);
    };

    if (isFocusedKind(e.what)) {
        phase_ = Phase::PreProcess;
        for (View* c : snapshot)
            if (c->option(Option::PreProcess) && c->state(State::Visible) &&
                !c->state(State::Disabled))
                deliver(c);
        phase_ = Phase::Focused;
        // A current child with PreProcess or PostProcess set as well sees the event again in that
        // pass, unless it was cleared.
        if (current_ && !current_->state(State::Disabled)) deliver(current_);
        phase_ = Phase::PostProcess;
        for (View* c : snapshot)
            if (c->option(Option::PostProcess) && c->state(State::Visible) &&
                !c->state(State::Disabled))
                deliver(c);
        // Focused is also the resting value that phase() reports between events.
        phase_ = Phase::Focused;
    } else if (e.isMouse()) {
        View* c = childAt(e.mouse.where);
        // A disabled child swallows the click; it does not fall through to the view behind.
        if (c && !c->state(State::Disabled)) deliver(c);
    } else if (e.what == EventKind::Broadcast) {
        // Hidden and disabled children get broadcasts too, unlike keys, commands and mouse events.
        for (View* c : snapshot) deliver(c);
    }
}

void Group::setState(State s, bool on) {
    // Read before the base class changes it, so that children are told of real changes only.
    bool was = state(s);
    View::setState(s, on);
    if (was == on) return;
    if (s == State::Focused) {
        std::vector<View*> snapshot = children_;
        for (View* c : snapshot)
            if (contains(children_, c)) c->setState(State::Active, on);
        if (current_) current_->setState(State::Focused, on);
    }
}

void Group::changeBounds(const Rect& bounds) {
    // Measured before bounds_ is replaced. If the group grows from 80 to 100 columns, a child at
    // 10..30 with HiX alone stretches to 10..50, and with LoX and HiX moves to 30..50. A move
    // without a change of size leaves the children alone, as their bounds are relative to the
    // group.
    int dx = bounds.width() - width();
    int dy = bounds.height() - height();
    bounds_ = bounds;
    if (dx != 0 || dy != 0) {
        for (View* c : children_) {
            Rect r = c->bounds();
            Flags<Grow> g = c->growMode();
            if (g.has(Grow::LoX)) r.a.x += dx;
            if (g.has(Grow::HiX)) r.b.x += dx;
            if (g.has(Grow::LoY)) r.a.y += dy;
            if (g.has(Grow::HiY)) r.b.y += dy;
            c->changeBounds(r);
        }
    }
    drawView();
}

// The innermost current view with a context of its own wins; helpCtx_ is the fallback.
std::uint16_t Group::getHelpCtx() const {
    if (current_) {
        std::uint16_t h = current_->getHelpCtx();
        if (h != hc::NoContext) return h;
    }
    return helpCtx_;
}

namespace {

// Darkens the cells to the right of and below a view, where they lie inside its owner.
void drawShadow(View& v) {
    ScreenBuffer* screen = v.screenBuffer();
    if (!screen || !v.owner()) return;
    // The shadow lies outside the view itself, so it is cut to the owner and to every group
    // further out.
    Rect clip = v.owner()->screenRect();
    for (const View* o = v.owner()->owner(); o; o = o->owner())
        clip = clip.intersect(o->screenRect());
    Rect r = v.screenRect();
    auto shade = [&](int x, int y) {
        if (clip.contains({x, y}) && screen->inside(x, y)) screen->at(x, y).attr = 0x08;
    };
    // For a view covering x 10..19 and y 5..7, this shades columns 20 and 21 on rows 6..8, and the
    // loop below shades row 8 from column 12 to 19. Only attributes change, so the text underneath
    // stays readable.
    for (int y = r.a.y + 1; y < r.b.y + 1; ++y)
        for (int x = r.b.x; x < r.b.x + 2; ++x) shade(x, y);
    for (int x = r.a.x + 2; x < r.b.x; ++x) shade(x, r.b.y);
}

}  // namespace

void paintView(View& v) {
    if (!v.state(State::Visible)) return;
    v.draw();
    if (auto* g = dynamic_cast<Group*>(&v)) {
        // Siblings further forward are painted after this child and its shadow, and so cover both.
        // The copy keeps the loop valid if drawing changes the stacking.
        std::vector<View*> order = g->zOrder();
        for (View* c : order) paintView(*c);
    }
    if (v.state(State::Shadow)) drawShadow(v);
}

}  // namespace vantrel::ui
