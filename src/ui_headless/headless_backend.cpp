#include "ui_headless/headless_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "ui/key_names.h"

namespace vantrel::ui {

namespace {
constexpr int kStepMs = 20;
}  // namespace

HeadlessBackend::HeadlessBackend(int columns, int rows)
    : columns_(columns), rows_(rows), shown_(columns, rows) {}

HeadlessBackend& HeadlessBackend::push(Step s) {
    steps_.push_back(std::move(s));
    ended_ = false;
    return *this;
}

HeadlessBackend& HeadlessBackend::keys(std::string_view script) {
    std::size_t i = 0;
    while (i < script.size()) {
        if (script[i] == ' ') {
            ++i;
            continue;
        }
        if (script[i] == '\'') {
            std::size_t end = script.find('\'', i + 1);
            if (end == std::string_view::npos) end = script.size();
            type(script.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        std::size_t end = script.find(' ', i);
        if (end == std::string_view::npos) end = script.size();
        std::string_view name = script.substr(i, end - i);
        std::optional<KeyCode> k = keyFromName(name);
        if (!k) {
            // A typo in a test script: stop loudly rather than run a different session.
            std::fprintf(stderr, "HeadlessBackend::keys: unknown key name \"%.*s\"\n",
                         static_cast<int>(name.size()), name.data());
            std::abort();
        }
        key(*k);
        i = end;
    }
    return *this;
}

HeadlessBackend& HeadlessBackend::key(KeyCode k) {
    return push(Event::keyDown(k));
}

HeadlessBackend& HeadlessBackend::type(std::string_view text) {
    for (char c : text) key(keyForChar(static_cast<std::uint8_t>(c)));
    return *this;
}

Event HeadlessBackend::mouse(EventKind what, int x, int y, std::uint8_t buttons) {
    Event e;
    e.what = what;
    e.mouse.where = {x, y};
    e.mouse.buttons = buttons;
    return e;
}

HeadlessBackend& HeadlessBackend::mouseDown(int x, int y, std::uint8_t buttons) {
    return push(mouse(EventKind::MouseDown, x, y, buttons));
}

HeadlessBackend& HeadlessBackend::mouseMove(int x, int y) {
    // The held buttons are filled in when the step is taken.
    return push(mouse(EventKind::MouseMove, x, y, 0xFF));
}

HeadlessBackend& HeadlessBackend::mouseUp(int x, int y) {
    return push(mouse(EventKind::MouseUp, x, y, 0));
}

HeadlessBackend& HeadlessBackend::click(int x, int y, std::uint8_t buttons) {
    mouseDown(x, y, buttons);
    return mouseUp(x, y);
}

HeadlessBackend& HeadlessBackend::doubleClick(int x, int y) {
    click(x, y);
    return click(x, y);
}

HeadlessBackend& HeadlessBackend::drag(Point from, Point to) {
    mouseDown(from.x, from.y);
    Point p = from;
    while (p.x != to.x) {
        p.x += to.x > p.x ? 1 : -1;
        mouseMove(p.x, p.y);
    }
    while (p.y != to.y) {
        p.y += to.y > p.y ? 1 : -1;
        mouseMove(p.x, p.y);
    }
    return mouseUp(to.x, to.y);
}

HeadlessBackend& HeadlessBackend::wheel(int x, int y, int direction) {
    Event e = mouse(EventKind::MouseWheel, x, y, 0);
    e.mouse.wheel = direction;
    return push(e);
}

HeadlessBackend& HeadlessBackend::pause(int ms) {
    return push(Pause{ms});
}

HeadlessBackend& HeadlessBackend::resize(int columns, int rows) {
    return push(Resize{columns, rows});
}

HeadlessBackend& HeadlessBackend::event(const Event& e) {
    return push(e);
}

HeadlessBackend& HeadlessBackend::expect(Check check) {
    return push(std::move(check));
}

Event HeadlessBackend::take(Event e) {
    clock_ += kStepMs;
    if (!e.isMouse()) return e;
    lastMouse_ = e.mouse.where;
    e.mouse.timeMs = clock_;  // the application tells double clicks by it
    switch (e.what) {
        case EventKind::MouseDown:
            held_ = e.mouse.buttons;
            break;
        case EventKind::MouseMove:
            if (e.mouse.buttons == 0xFF) e.mouse.buttons = held_;
            break;
        case EventKind::MouseUp:
            held_ = 0;
            break;
        default:
            break;
    }
    return e;
}

std::optional<Event> HeadlessBackend::nextEvent(int timeoutMs) {
    if (timeoutMs == 0) return std::nullopt;
    ++waits_;
    if (onWait_) onWait_(*this);
    for (;;) {
        if (steps_.empty()) {
            if (held_) return take(mouse(EventKind::MouseUp, lastMouse_.x, lastMouse_.y, 0));
            ended_ = true;
            if (timeoutMs < 0) return Event::keyDown(key::Esc);
            clock_ += timeoutMs;
            return std::nullopt;
        }
        Step& front = steps_.front();
        if (auto* check = std::get_if<Check>(&front)) {
            Check c = std::move(*check);
            steps_.pop_front();
            c(*this);
            continue;
        }
        if (auto* p = std::get_if<Pause>(&front)) {
            if (timeoutMs < 0 || p->ms <= timeoutMs) {
                clock_ += p->ms;
                steps_.pop_front();
                if (timeoutMs < 0) continue;
            } else {
                clock_ += timeoutMs;
                p->ms -= timeoutMs;
            }
            return std::nullopt;
        }
        if (auto* r = std::get_if<Resize>(&front)) {
            columns_ = r->columns;
            rows_ = r->rows;
            steps_.pop_front();
            clock_ += kStepMs;
            return Event::broadcast(cm::ScreenResized);
        }
        Event e = std::get<Event>(front);
        steps_.pop_front();
        return take(e);
    }
}

bool HeadlessBackend::waitForInput(int timeoutMs) {
    if (timeoutMs == 0) return false;
    return !steps_.empty() || held_ != 0;
}

void HeadlessBackend::present(const ScreenBuffer& screen, const CursorState& cursor) {
    shown_ = screen;
    cursor_ = cursor;
    ++presents_;
    if (onPresent_) onPresent_(*this);
}

std::string HeadlessBackend::row(int y) const {
    std::string out;
    if (y < 0 || y >= shown_.height()) return out;
    for (int x = 0; x < shown_.width(); ++x) out += static_cast<char>(shown_.at(x, y).ch);
    return out;
}

std::string HeadlessBackend::text(int x, int y, int length) const {
    std::string r = row(y);
    if (x < 0 || x >= static_cast<int>(r.size())) return {};
    return r.substr(static_cast<std::size_t>(x), static_cast<std::size_t>(length));
}

std::uint8_t HeadlessBackend::charAt(int x, int y) const {
    return shown_.inside(x, y) ? shown_.at(x, y).ch : 0;
}

Attr HeadlessBackend::attr(int x, int y) const {
    return shown_.inside(x, y) ? shown_.at(x, y).attr : 0;
}

std::optional<Point> HeadlessBackend::find(std::string_view s) const {
    for (int y = 0; y < shown_.height(); ++y) {
        std::string r = row(y);
        auto p = r.find(s);
        if (p != std::string::npos) return Point{static_cast<int>(p), y};
    }
    return std::nullopt;
}

std::string HeadlessBackend::dump() const {
    std::string out;
    for (int y = 0; y < shown_.height(); ++y) {
        char num[16];
        std::snprintf(num, sizeof num, "%2d|", y);
        out += num;
        for (int x = 0; x < shown_.width(); ++x)
            platform::appendCp437AsUtf8(out, shown_.at(x, y).ch);
        out += "|\n";
    }
    return out;
}

}  // namespace vantrel::ui
