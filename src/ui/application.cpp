#include "ui/application.h"

#include <algorithm>

#include "ui/keys.h"
#include "ui/window.h"

namespace vantrel::ui {

Application::Application(Backend& backend)
    : Group(Rect(0, 0, backend.columns(), backend.rows())), backend_(backend) {
    screen_.resize(width(), height());
    // The application is the root of the focus chain: always selected and focused.
    state_.set(State::Selected).set(State::Focused).set(State::Active);
    int w = width(), h = height();
    desktop_ = add<Desktop>(Rect(0, 1, w, h - 1));
    statusLine_ = add<StatusLine>(Rect(0, h - 1, w, h));
    menuBar_ = add<MenuBar>(Rect(0, 0, w, 1));
}

Application::~Application() {
    graveyard_.clear();
}

bool useSymbols(const View& view) {
    const Application* app = view.application();
    return app && app->useSymbols();
}

std::uint16_t Application::run() {
    // The Modal flag lets endInnermostModal recognise the application as the loop to end when no
    // other modal view is running.
    setState(State::Modal, true);
    std::uint16_t result = execute();
    setState(State::Modal, false);
    flush();
    return result;
}

void Application::putEvent(const Event& e) {
    pending_ = e;
}

std::optional<Event> Application::fetch(int timeoutMs) {
    std::optional<Event> ev = backend_.nextEvent(timeoutMs);
    if (!ev) return ev;
    if (ev->isMouse()) {
        mouseAt_ = ev->mouse.where;
        switch (ev->what) {
            case EventKind::MouseDown:
                buttons_ = ev->mouse.buttons;
                // A new press starts again with the long delay before the first repeat.
                repeating_ = false;
                clicks_.mark(*ev);
                break;
            case EventKind::MouseUp:
                buttons_ = 0;
                break;
            case EventKind::MouseMove:
                buttons_ = ev->mouse.buttons;
                break;
            default:
                break;
        }
    } else if (ev->what == EventKind::Broadcast && ev->message.command == cm::ScreenResized) {
        resizeToBackend();
    }
    return ev;
}

void Application::getEvent(Event& e) {
    graveyard_.clear();
    if (pending_) {
        e = *pending_;
        pending_.reset();
    } else {
        std::optional<Event> ev = fetch(0);
        if (!ev) {
            idle();
            // A run that its idle pass ended (the start found it cannot go on) ends without
            // another frame or a wait.
            if (endState() != 0) {
                e = Event{};
                return;
            }
            flush();
            int wait = buttons_ ? (repeating_ ? kAutoRepeatMs : kAutoDelayMs) : kIdleWaitMs;
            ev = fetch(wait);
            if (!ev && backend_.inputEnded()) {
                endInnermostModal();
                e = Event{};
                return;
            }
        }
        if (ev) {
            e = *ev;
        } else if (buttons_) {
            // The button is still held and nothing else happened: repeat the press.
            e = Event{};
            e.what = EventKind::MouseAuto;
            e.mouse.where = mouseAt_;
            e.mouse.buttons = buttons_;
            repeating_ = true;
        } else {
            e = Event{};
        }
    }
    if (e.what == EventKind::Key ||
        (e.what == EventKind::MouseDown && statusLine_->mouseInView(e.mouse.where)))
        statusLine_->handleEvent(e);
}

void Application::idle() {}

void Application::endInnermostModal() {
    // The loop that runs now is the last one started, not the deepest view in the focus
    // chain: a window run from the event filter while a menu is open sits on the desktop.
    if (!modalViews_.empty()) {
        modalViews_.back()->endModal(cm::Cancel);
        return;
    }
    // A view whose execute() was called directly: the deepest modal view in the focus chain.
    View* modal = state(State::Modal) ? this : nullptr;
    const View* v = this;
    while (auto* g = dynamic_cast<const Group*>(v)) {
        View* c = g->current();
        if (!c) break;
        if (c->state(State::Modal)) modal = c;
        v = c;
    }
    if (modal == this)
        endModal(cm::Quit);
    else if (modal)
        modal->endModal(cm::Cancel);
}

void Application::resizeToBackend() {
    int w = backend_.columns(), h = backend_.rows();
    if (w <= 0 || h <= 0) return;
    if (w != width() || h != height()) {
        screen_.resize(w, h);
        changeBounds(Rect(0, 0, w, h));
        // Windows that the smaller desktop no longer holds come back inside it.
        for (View* c : desktop_->children()) {
            Rect r = c->bounds();
            // A window 30 wide at x 50 moves to x 30 when the desktop shrinks to 60 columns. One
            // wider than the desktop goes to x 0; the inner max keeps the upper limit from falling
            // below the lower one, which std::clamp does not allow.
            int x = std::clamp(r.a.x, 0, std::max(0, desktop_->width() - r.width()));
            int y = std::clamp(r.a.y, 0, std::max(0, desktop_->height() - r.height()));
            if (x != r.a.x || y != r.a.y) c->moveTo(x, y);
        }
    }
    // Done even when the size is unchanged, so a resize event always leads to a complete repaint.
    backend_.invalidate();
    dirty_ = true;
}

Window* Application::insertWindow(std::unique_ptr<Window> window) {
    // A window that fails the check is deleted on return, because the pointer still owns it.
    if (!window || !window->valid(cm::Valid)) return nullptr;
    return static_cast<Window*>(desktop_->insert(std::move(window)));
}

void Application::deleteLater(std::unique_ptr<View> view) {
    graveyard_.push_back(std::move(view));
}

CursorState Application::cursorState() const {
    // Follows the current view of each group down to the innermost one, which alone decides about
    // the cursor.
    const View* v = this;
    while (auto* g = dynamic_cast<const Group*>(v)) {
        if (!g->current()) break;
        v = g->current();
    }
    CursorState c;
    if (v == this || !v->state(State::CursorVisible) || !v->state(State::Focused)) return c;
    Point p = v->makeGlobal(v->cursor());
    // The point must lie inside the view and every owner above it; if one of them clips it, the
    // default cursor state is returned.
    for (const View* o = v; o; o = o->owner())
        if (!o->screenRect().contains(p)) return c;
    c.where = p;
    c.shape = v->state(State::CursorIns) ? CursorShape::Block : CursorShape::Underline;
    return c;
}

void Application::flush() {
    if (dirty_) {
        screen_.fill(Cell{' ', 0x07});
        dirty_ = false;
        paintView(*this);
    }
    shownCursor_ = cursorState();
    // Runs even when nothing was repainted, since the cursor may have moved without a cell
    // changing.
    backend_.present(screen_, shownCursor_);
}

void Application::redrawAll() {
    dirty_ = true;
    backend_.invalidate();
    flush();
}

Palette Application::getPalette() const {
    return applicationPalette(paletteNumber_);
}

void Application::setPaletteNumber(int n) {
    setPaletteAndSymbols(n, useSymbols_);
}

void Application::setPaletteAndSymbols(int n, bool useSymbols) {
    if (n < 0 || n >= kApplicationPaletteCount) n = 0;
    paletteNumber_ = n;
    useSymbols_ = useSymbols;
    redrawAll();
}

void Application::setUseSymbols(bool on) {
    useSymbols_ = on;
    redrawAll();
}

void Application::handleEvent(Event& e) {
    // The views go first; what they clear no longer matches the tests below.
    Group::handleEvent(e);
    if (e.what == EventKind::Command) {
        switch (e.message.command) {
            case cm::Quit:
                endModal(cm::Quit);
                e.clear();
                break;
            case cm::Menu: {
                e.clear();
                std::uint16_t chosen =
                    menuBar_->activate(0, false);  // the first title lit, no box yet
                // A result of 0 means there is no command to send. Another command waits for the
                // next getEvent and so passes through the views and any override of getEvent.
                if (chosen != 0) putEvent(Event::command(chosen));
                break;
            }
            default:
                break;
        }
    } else if (e.what == EventKind::Key) {
        // The window keys every program of this kind has, unless something above took them.
        std::uint16_t command = 0;
        switch (e.key.code) {
            case key::F10:
                command = cm::Menu;
                break;
            case key::AltF3:
                command = cm::Close;
                break;
            case key::F6:
                command = cm::Next;
                break;
            case key::ShiftF6:
                command = cm::Prev;
                break;
            case key::CtrlF5:
                command = cm::Resize;
                break;
            default:
                break;
        }
        if (command != 0) {
            e.clear();
            putEvent(Event::command(command));
        }
    }
}

}  // namespace vantrel::ui
