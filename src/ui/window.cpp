#include "ui/window.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/keys.h"

namespace vantrel::ui {

namespace {
// Frame characters (code page 437): active windows have double lines, passive ones single.
struct FrameChars {
    std::uint8_t tl, tr, bl, br, h, v;
};
constexpr FrameChars kActiveFrame{201, 187, 200, 188, 205, 186};
constexpr FrameChars kPassiveFrame{218, 191, 192, 217, 196, 179};
constexpr std::uint8_t kCloseMark = 254;  // ■
constexpr std::uint8_t kZoomUp = 24;      // ↑
constexpr std::uint8_t kZoomBoth = 18;    // ↕

// Columns of the icons on the top line.
constexpr int kCloseX0 = 2, kCloseX1 = 5;
// First column of the zoom icon, which takes three: in a window 40 wide columns 35 to 37, leaving
// 38 for the line and 39 for the corner.
int zoomX0(int w) {
    return w - 5;
}
}  // namespace

// unzoomed_ starts as the given bounds, so zoom() has a size to return to even when the window is
// created as large as its owner.
Window::Window(const Rect& bounds, std::string title, int number)
    : Group(bounds), title_(std::move(title)), number_(number), unzoomed_(bounds) {
    setOptions(Option::Selectable | Option::TopSelect);
    state_.set(State::Shadow);
}

void Window::setTitle(std::string title) {
    title_ = std::move(title);
    drawView();
}

void Window::setNumber(int n) {
    number_ = n;
    drawView();
}

void Window::setColors(WindowColors c) {
    colors_ = c;
    drawView();
}

Palette Window::getPalette() const {
    switch (colors_) {
        case WindowColors::Blue:
            return blueWindowPalette();
        case WindowColors::Cyan:
            return cyanWindowPalette();
        case WindowColors::Gray:
            return grayWindowPalette();
    }
    return blueWindowPalette();
}

bool Window::frameActive() const {
    // A modal window counts as active even when its owner lacks the focus.
    return state(State::Selected) && (state(State::Active) || state(State::Modal));
}

void Window::draw() {
    drawFrame();
}

void Window::drawFrame() {
    int w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    // A window being moved or resized shows it with a single-line frame in the icon colour
    // and no icons, so that the arrow keys of a keyboard move are plainly for the window.
    const bool moving = state(State::Dragging);
    bool active = frameActive() && !moving;
    const FrameChars& f = active ? kActiveFrame : kPassiveFrame;
    Attr icon = getColor(window_color::FrameIcon);
    // fill ignores the dragging state, so the interior keeps its colour while only the frame
    // changes to the icon colour.
    Attr fill = getColor(frameActive() ? window_color::FrameActive : window_color::FramePassive);
    Attr frame = moving ? icon : fill;

    DrawBuffer b(w);
    // Top line: corners, title, icons.
    b.moveChar(0, f.h, frame, w);
    b.putChar(0, f.tl);
    b.putChar(w - 1, f.tr);
    // The title is centred, kept clear of the places of the icons and the number (by the
    // flags, so it does not jump when the window becomes active) and cut to fit.
    if (!title_.empty()) {
        int left = flags_.has(WindowFlag::Close) && w >= 8 ? kCloseX1 + 1 : 1;
        int right = w - 1;
        if (flags_.has(WindowFlag::Zoom) && w >= 12) right = zoomX0(w) - 1;
        if (number_ > 0 && number_ < 10)
            right = std::min(right, (flags_.has(WindowFlag::Zoom) && w >= 12 ? w - 7 : w - 4) - 1);
        // In a window 40 wide with all flags and a number, left is 6, the zoom icon gives right 34
        // and the digit at column 33 lowers it to 32. Room is 26, so up to 24 title letters fit
        // between the two blanks.
        int room = right - left;
        // Three cells hold one letter and its blanks. As the text is cut to room, right - len is
        // not below left, which std::clamp needs.
        if (room >= 3) {
            std::string t = title_.substr(0, static_cast<std::size_t>(room - 2));
            t = " " + t + " ";
            int len = static_cast<int>(t.size());
            int x = std::clamp((w - len) / 2, left, right - len);
            b.moveStr(x, t, frame);
        }
    }
    bool showZoom = active && flags_.has(WindowFlag::Zoom) && w >= 12;
    if (number_ > 0 && number_ < 10) {
        // Without the zoom icon the digit moves into its place near the corner. The test x > 1
        // keeps it off the left corner of very narrow windows, so below 6 columns it is left out.
        int x = showZoom ? w - 7 : w - 4;
        if (x > 1) b.putChar(x, static_cast<std::uint8_t>('0' + number_));
    }
    if (active && flags_.has(WindowFlag::Close) && w >= 8) {
        b.moveChar(kCloseX0, '[', icon, 1);
        b.moveChar(kCloseX0 + 1, kCloseMark, icon, 1);
        b.moveChar(kCloseX0 + 2, ']', icon, 1);
    }
    if (showZoom) {
        int x = zoomX0(w);
        b.moveChar(x, '[', icon, 1);
        b.moveChar(x + 1, zoomed() ? kZoomBoth : kZoomUp, icon, 1);
        b.moveChar(x + 2, ']', icon, 1);
    }
    writeLine(0, 0, w, 1, b);

    // Sides, with the interior filled in the colour of the frame at rest.
    if (h > 2) {
        DrawBuffer m(w);
        m.moveChar(0, ' ', fill, w);
        m.moveChar(0, f.v, frame, 1);
        m.moveChar(w - 1, f.v, frame, 1);
        writeLine(0, 1, w, h - 2, m);
    }
    if (h > 1) {
        DrawBuffer bottom(w);
        bottom.moveChar(0, f.h, frame, w);
        bottom.putChar(0, f.bl);
        bottom.putChar(w - 1, f.br);
        if (active && flags_.has(WindowFlag::Grow) && w >= 2) {
            bottom.moveChar(w - 2, 196, icon, 1);
            bottom.moveChar(w - 1, 217, icon, 1);
        }
        writeLine(0, h - 1, w, 1, bottom);
    }
}

bool Window::zoomed() const {
    // Zoomed is read from the bounds, not kept as a flag: a window dragged to fill its owner
    // counts as zoomed, and one that no longer matches after the owner changed size does not.
    return owner() && bounds_ == owner()->extent();
}

void Window::zoom() {
    if (!owner()) return;
    if (zoomed()) {
        changeBounds(unzoomed_);
    } else {
        // Must be saved before changeBounds() overwrites bounds_.
        unzoomed_ = bounds_;
        changeBounds(owner()->extent());
    }
}

void Window::close() {
    if (state(State::Modal)) {
        // The modal loop is still running on this object, so it is not destroyed here: the posted
        // Cancel comes to handleEvent(), which calls endModal().
        putEvent(Event::command(cm::Cancel));
        return;
    }
    if (!valid(cm::Close)) return;
    if (owner()) owner()->destroy(*this);
}

void Window::sizeLimits(Point& min, Point& max) const {
    View::sizeLimits(min, max);
    min = {kMinWindowWidth, kMinWindowHeight};
}

void Window::setState(State s, bool on) {
    Group::setState(s, on);
    if (s == State::Selected || s == State::Active) drawView();
}

Rect Window::limited(const Rect& r, bool resize) const {
    if (!owner()) return r;
    Rect area = owner()->extent();
    Rect out = r;
    if (resize) {
        Point min, max;
        sizeLimits(min, max);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // forbids, when the owner is smaller than the minimum size.
        int w = std::clamp(r.width(), min.x, std::max(min.x, max.x));
        int h = std::clamp(r.height(), min.y, std::max(min.y, max.y));
        // With the left edge fixed at 50 in a desktop 80 wide, a wish for 40 columns becomes 30.
        w = std::min(w, area.b.x - out.a.x);
        h = std::min(h, area.b.y - out.a.y);
        out.b = {out.a.x + w, out.a.y + h};
    } else {
        // The whole window stays inside the desktop.
        int x = std::clamp(r.a.x, area.a.x, std::max(area.a.x, area.b.x - r.width()));
        // A window 10 high asked to y = 20 on a desktop 23 high goes to 13. One higher than the
        // desktop gets an upper bound of 0 and stands at the top.
        int y = std::clamp(r.a.y, area.a.y, std::max(area.a.y, area.b.y - r.height()));
        out = {x, y, x + r.width(), y + r.height()};
    }
    return out;
}

void Window::dragByMouse(Event& e, bool resize) {
    Point start = e.mouse.where;
    Rect orig = bounds_;
    setState(State::Dragging, true);
    Event m = e;
    while (trackMouse(m)) {
        Point d = m.mouse.where - start;
        // Measured from the press and the original bounds, not from the last step, so a pointer
        // that went past the limit and comes back finds the window under it again.
        Rect r = resize ? Rect(orig.a, orig.b + d) : orig.moved(d.x, d.y);
        r = limited(r, resize);
        if (!(r == bounds_)) changeBounds(r);
    }
    setState(State::Dragging, false);
}

bool Window::trackIcon(Event& e, int x0, int x1) {
    Event m = e;
    // Moves are ignored until the release, whose cell alone decides; sliding off the icon before
    // letting go cancels the action.
    while (trackMouse(m)) {
    }
    Point p = makeLocal(m.mouse.where);
    return p.y == 0 && p.x >= x0 && p.x < x1;
}

void Window::frameClick(Event& e) {
    Point p = makeLocal(e.mouse.where);
    int w = width(), h = height();
    if (p.y == 0) {
        if (flags_.has(WindowFlag::Close) && p.x >= kCloseX0 && p.x < kCloseX1) {
            if (trackIcon(e, kCloseX0, kCloseX1)) putEvent(Event::command(cm::Close, this));
        } else if (flags_.has(WindowFlag::Zoom) && w >= 12 && p.x >= zoomX0(w) &&
                   p.x < zoomX0(w) + 3) {
            if (trackIcon(e, zoomX0(w), zoomX0(w) + 3)) putEvent(Event::command(cm::Zoom, this));
        } else if (e.mouse.doubleClick && flags_.has(WindowFlag::Zoom)) {
            zoom();
        } else if (flags_.has(WindowFlag::Move)) {
            dragByMouse(e, false);
        }
    } else if (p.y == h - 1 && p.x >= w - 2 && flags_.has(WindowFlag::Grow)) {
        dragByMouse(e, true);
    }
    e.clear();
}

void Window::moveByKeyboard() {
    Rect orig = bounds_;
    setState(State::Dragging, true);
    bool done = false;
    while (!done) {
        Event e;
        getEvent(e);
        Rect r = bounds_;
        bool resize = false;
        switch (e.what) {
            case EventKind::Key:
                switch (e.key.code) {
                    case key::Left:
                        r = r.moved(-1, 0);
                        break;
                    case key::Right:
                        r = r.moved(1, 0);
                        break;
                    case key::Up:
                        r = r.moved(0, -1);
                        break;
                    case key::Down:
                        r = r.moved(0, 1);
                        break;
                    case key::CtrlLeft:
                        r.b.x -= 1;
                        resize = true;
                        break;
                    case key::CtrlRight:
                        r.b.x += 1;
                        resize = true;
                        break;
                    case key::CtrlUp:
                        r.b.y -= 1;
                        resize = true;
                        break;
                    case key::CtrlDown:
                        r.b.y += 1;
                        resize = true;
                        break;
                    case key::Enter:
                        done = true;
                        break;
                    case key::Esc:
                        changeBounds(orig);
                        done = true;
                        break;
                    default:
                        break;
                }
                if (!done) {
                    bool allowed =
                        resize ? flags_.has(WindowFlag::Grow) : flags_.has(WindowFlag::Move);
                    if (allowed) {
                        r = limited(r, resize);
                        if (!(r == bounds_)) changeBounds(r);
                    }
                }
                break;
            case EventKind::MouseDown:
                done = true;
                break;
            case EventKind::Command:
                putEvent(e);
                done = true;
                break;
            default: {
                Application* app = application();
                if (!app || app->inputEnded()) done = true;
                break;
            }
        }
    }
    setState(State::Dragging, false);
}

void Window::handleEvent(Event& e) {
    if (e.what == EventKind::MouseDown && (e.mouse.buttons & button::Left)) {
        Point p = makeLocal(e.mouse.where);
        bool onFrame = p.x == 0 || p.y == 0 || p.x == width() - 1 || p.y == height() - 1;
        // A child placed on the frame, such as a scroll bar, gets the press through Group instead.
        View* c = childAt(e.mouse.where);
        if (onFrame && !c) {
            if (state(State::Selected)) {
                frameClick(e);
                return;
            }
            // A window that reacts to the first click moves with the press that brings it
            // forward; its icons, not shown until then, do not act on that press.
            if (option(Option::FirstClick)) {
                // Calling View's version takes the focus without offering the press to the
                // children. If the focus is refused it clears the event, and no drag follows.
                View::handleEvent(e);
                if (e.what == EventKind::MouseDown && state(State::Selected)) {
                    if (p.y == 0 && flags_.has(WindowFlag::Move)) dragByMouse(e, false);
                    e.clear();
                }
                return;
            }
        }
    }
    Group::handleEvent(e);
    // A command without info is for whichever window receives it; one with info is for that window
    // alone.
    bool forMe = e.message.info == nullptr || e.message.info == this;
    if (e.what == EventKind::Command && forMe) {
        switch (e.message.command) {
            case cm::Close:
                if (flags_.has(WindowFlag::Close)) {
                    e.clear();
                    close();
                }
                break;
            case cm::Zoom:
                if (flags_.has(WindowFlag::Zoom)) {
                    e.clear();
                    zoom();
                }
                break;
            case cm::Cancel:
                // What close() sends a modal window (the help window, say): end its loop.
                if (state(State::Modal)) {
                    e.clear();
                    endModal(cm::Cancel);
                }
                break;
            case cm::Resize:
                if (flags_.any(WindowFlag::Move | WindowFlag::Grow)) {
                    e.clear();
                    moveByKeyboard();
                }
                break;
            default:
                break;
        }
    } else if (e.what == EventKind::Key) {
        // The window keys, for a window whose loop no status line or application sees (a
        // modal dialog of a program without those status keys).
        if (e.key.code == key::AltF3 && flags_.has(WindowFlag::Close)) {
            e.clear();
            close();
        } else if (e.key.code == key::CtrlF5 && flags_.any(WindowFlag::Move | WindowFlag::Grow)) {
            e.clear();
            moveByKeyboard();
        } else if (e.key.code == key::Tab) {
            // Tab arrives here only if it was not consumed by Group or a child, so a view that
            // wants the key can keep it by clearing the event.
            focusNext(false);
            e.clear();
        } else if (e.key.code == key::ShiftTab) {
            focusNext(true);
            e.clear();
        }
    }
}

}  // namespace vantrel::ui
