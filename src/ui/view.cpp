#include "ui/view.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/group.h"

namespace vantrel::ui {

View::View(const Rect& bounds) : bounds_(bounds) {}

View::~View() {
    if (owner_) owner_->forget(*this);
}

void View::changeBounds(const Rect& bounds) {
    if (bounds == bounds_) return;
    bounds_ = bounds;
    drawView();
}

void View::moveTo(int x, int y) {
    changeBounds({x, y, x + width(), y + height()});
}

void View::growTo(int w, int h) {
    changeBounds({bounds_.a.x, bounds_.a.y, bounds_.a.x + w, bounds_.a.y + h});
}

void View::sizeLimits(Point& min, Point& max) const {
    min = {0, 0};
    if (owner_)
        max = {owner_->width(), owner_->height()};
    else
        max = {0x7FFF, 0x7FFF};
}

Point View::makeGlobal(Point local) const {
    Point p = local;
    // A view at (3, 2) in a window at (10, 5) on a desktop at (0, 1), all under an application at
    // (0, 0), turns local (1, 1) into (14, 9).
    for (const View* v = this; v; v = v->owner_) p = p + v->bounds_.a;
    return p;
}

Point View::makeLocal(Point global) const {
    return global - makeGlobal({0, 0});
}

Rect View::screenRect() const {
    Point a = makeGlobal({0, 0});
    return {a.x, a.y, a.x + width(), a.y + height()};
}

bool View::mouseInView(Point global) const {
    return screenRect().contains(global);
}

void View::setState(State s, bool on) {
    // Setting a flag to the value it already has stops here, so the owner gets one broadcast per
    // real change of focus, sent after state_ holds the new value.
    if (state_.has(s) == on) return;
    state_.set(s, on);
    if (s == State::Focused && owner_)
        message(owner_, EventKind::Broadcast, on ? cm::ReceivedFocus : cm::ReleasedFocus, this);
    drawView();
}

void View::setOption(Option o, bool on) {
    // The flag is changed in a copy, so that setOptions() makes the one real assignment and its
    // check of the current view covers this path too.
    setOptions(Flags<Option>(options_).set(o, on));
}

void View::setOptions(Flags<Option> o) {
    options_ = o;
    if (!options_.has(Option::Selectable) && owner_ && owner_->current() == this)
        owner_->resetCurrent();
}

bool View::canTakeFocus() const {
    return option(Option::Selectable) && state(State::Visible) && !state(State::Disabled);
}

void View::draw() {
    // A plain view shows blanks in its first colour.
    DrawBuffer b(width());
    b.moveChar(0, ' ', getColor(1), width());
    writeLine(0, 0, width(), height(), b);
}

void View::drawView() {
    if (Application* app = application()) app->invalidate();
}

Application* View::application() const {
    const View* root = this;
    while (root->owner_) root = root->owner_;
    return root->asApplication();
}

Attr View::getColor(int k) const {
    if (k <= 0) return kErrorAttr;
    int c = k;
    // Each palette turns the number into an entry of the next owner's palette: with entries {8,
    // 9}, colour 2 becomes 9, which the owner then looks up as its ninth. The value left after the
    // top view is the attribute.
    for (const View* v = this; v; v = v->owner_) {
        Palette p = v->getPalette();
        if (p.empty()) continue;
        if (c > static_cast<int>(p.size())) return kErrorAttr;
        c = p[static_cast<std::size_t>(c - 1)];
        // Inside the chain 0 is no entry; at the application it is the attribute black on black.
        if (c == 0 && v->owner_) return kErrorAttr;
    }
    return static_cast<Attr>(c);
}

ScreenBuffer* View::screenBuffer() {
    return owner_ ? owner_->screenBuffer() : nullptr;
}

void View::writeLine(int x, int y, int w, int h, const DrawBuffer& b) {
    ScreenBuffer* screen = screenBuffer();
    if (!screen) return;
    Rect clip = screenRect();
    // Clipping covers the owners and the screen, but not views that overlap this one: there the
    // last to draw wins.
    for (const View* v = owner_; v; v = v->owner_) clip = clip.intersect(v->screenRect());
    clip = clip.intersect({0, 0, screen->width(), screen->height()});
    if (clip.empty()) return;
    Point at = makeGlobal({x, y});
    int n = std::min(w, b.width());
    for (int row = 0; row < h; ++row) {
        int sy = at.y + row;
        if (sy < clip.a.y || sy >= clip.b.y) continue;
        for (int i = 0; i < n; ++i) {
            int sx = at.x + i;
            if (sx < clip.a.x || sx >= clip.b.x) continue;
            screen->at(sx, sy) = b[i];
        }
    }
}

void View::writeChar(int x, int y, std::uint8_t ch, int color, int count) {
    if (count <= 0) return;
    DrawBuffer b(count);
    b.moveChar(0, ch, getColor(color), count);
    writeLine(x, y, count, 1, b);
}

void View::writeStr(int x, int y, std::string_view s, int color) {
    DrawBuffer b(static_cast<int>(s.size()));
    b.moveStr(0, s, getColor(color));
    writeLine(x, y, b.width(), 1, b);
}

void View::writeCStr(int x, int y, std::string_view s, int normalColor, int hotColor) {
    DrawBuffer b(cstrLen(s));
    b.moveCStr(0, s, getColor(normalColor), getColor(hotColor));
    writeLine(x, y, b.width(), 1, b);
}

void View::handleEvent(Event& e) {
    if (e.what != EventKind::MouseDown) return;
    if (state(State::Selected) || !canTakeFocus()) return;
    bool took = focus();
    // A refused focus consumes the press as well; only a view that took the focus and has
    // FirstClick leaves it for the derived handler.
    if (!took || !option(Option::FirstClick)) e.clear();
}

void View::getEvent(Event& e) {
    if (Application* app = application())
        app->getEvent(e);
    else
        e.clear();
}

void View::putEvent(const Event& e) {
    if (Application* app = application()) app->putEvent(e);
}

bool View::trackMouse(Event& e) {
    Point last = e.mouse.where;
    for (;;) {
        Application* app = application();
        if (!app) {
            e.what = EventKind::MouseUp;
            e.mouse.where = last;
            return false;
        }
        getEvent(e);
        switch (e.what) {
            case EventKind::MouseUp:
                return false;
            case EventKind::MouseMove:
            case EventKind::MouseAuto:
                return true;
            default:
                break;
        }
        // The input is over (a finished test script): treat it as the release.
        if (app->inputEnded()) {
            e = Event{};
            e.what = EventKind::MouseUp;
            e.mouse.where = last;
            return false;
        }
    }
}

bool View::message(View* receiver, EventKind what, std::uint16_t command, void* info) {
    if (!receiver) return false;
    Event e;
    e.what = what;
    e.message = {command, info};
    receiver->handleEvent(e);
    return e.what == EventKind::Nothing;
}

void View::select() {
    if (!option(Option::Selectable) || !owner_) return;
    if (option(Option::TopSelect)) owner_->bringToFront(*this);
    owner_->setCurrent(this);
}

bool View::focus() {
    if (!owner_) return true;
    if (state(State::Selected) && owner_->state(State::Focused)) return true;
    // The recursion reaches the topmost owner first and then gives the focus down level by level;
    // one refusal stops it for the levels below.
    if (!owner_->focus()) return false;
    return owner_->focusChild(this);
}

std::uint16_t View::execute() {
    return cm::Cancel;
}

void View::endModal(std::uint16_t command) {
    // The search starts at the owner, so a Modal flag on the view itself does not count; without a
    // modal owner the command is dropped.
    for (Group* g = owner_; g; g = g->owner()) {
        if (g->state(State::Modal)) {
            g->endModal(command);
            return;
        }
    }
}

bool View::valid(std::uint16_t) {
    return true;
}

void View::getData(std::span<std::uint8_t>) const {}
void View::setData(std::span<const std::uint8_t>) {}

View* View::next() const {
    if (!owner_) return nullptr;
    const auto& c = owner_->children();
    auto it = std::find(c.begin(), c.end(), this);
    if (it == c.end() || ++it == c.end()) return nullptr;
    return *it;
}

}  // namespace vantrel::ui
