// term_demo: a small program on the real terminal backend. It draws a framed box, shows the key
// codes and mouse events it receives, and ends on Alt+X. The terminal tests run it in tmux.
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <string>

#include "ui/terminal/terminal_backend.h"

using namespace vantrel::ui;

namespace {

constexpr Attr kDesk = makeAttr(7, 1);   // grey on blue
constexpr Attr kBox = makeAttr(15, 3);   // white on cyan
constexpr Attr kBar = makeAttr(0, 7);    // black on grey

void put(ScreenBuffer& s, int x, int y, const std::string& text, Attr a) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (s.inside(x + static_cast<int>(i), y))
            s.at(x + static_cast<int>(i), y) = Cell{static_cast<std::uint8_t>(text[i]), a};
}

void frame(ScreenBuffer& s, int x0, int y0, int x1, int y1, Attr a) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            std::uint8_t ch = ' ';
            bool top = y == y0, bottom = y == y1, left = x == x0, right = x == x1;
            if (top && left) ch = 0xC9;            // double top-left corner
            else if (top && right) ch = 0xBB;
            else if (bottom && left) ch = 0xC8;
            else if (bottom && right) ch = 0xBC;
            else if (top || bottom) ch = 0xCD;     // double horizontal
            else if (left || right) ch = 0xBA;     // double vertical
            if (s.inside(x, y)) s.at(x, y) = Cell{ch, a};
        }
}

std::string hex4(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v & 0xFFFF);
    return buf;
}

std::string describe(const Event& e) {
    switch (e.what) {
        case EventKind::Key: return "Key " + hex4(e.key.code);
        case EventKind::MouseDown:
        case EventKind::MouseUp:
        case EventKind::MouseMove:
        case EventKind::MouseWheel: {
            const char* what = e.what == EventKind::MouseDown ? "down"
                               : e.what == EventKind::MouseUp ? "up"
                               : e.what == EventKind::MouseMove ? "move" : "wheel";
            std::string t = std::string("Mouse ") + what + " " + std::to_string(e.mouse.where.x) +
                            "," + std::to_string(e.mouse.where.y) + " buttons " +
                            std::to_string(e.mouse.buttons);
            if (e.mouse.doubleClick) t += " double";
            if (e.mouse.wheel) t += e.mouse.wheel < 0 ? " up" : " down";
            return t;
        }
        case EventKind::Broadcast: return "Broadcast " + hex4(e.message.command);
        default: return "Event";
    }
}

void draw(ScreenBuffer& s, int w, int h, const std::deque<std::string>& log) {
    s.resize(w, h);
    s.fill(Cell{0xB1, kDesk});  // the desktop's shaded pattern
    put(s, 0, 0, std::string(static_cast<std::size_t>(w), ' '), kBar);
    put(s, 1, 0, "\xF0  Terminal demo", kBar);
    put(s, 0, h - 1, std::string(static_cast<std::size_t>(w), ' '), kBar);
    put(s, 1, h - 1, "Alt-X Exit   Ctrl-Z Suspend", kBar);
    int x0 = 4, y0 = 2, x1 = w - 5, y1 = h - 3;
    frame(s, x0, y0, x1, y1, kBox);
    put(s, x0 + 2, y0, " Keys ", kBox);
    put(s, x0 + 2, y0 + 1, "Size " + std::to_string(w) + " x " + std::to_string(h) + "   pid " +
                               std::to_string(getpid()), kBox);
    put(s, x0 + 2, y0 + 2, "Glyphs \xB0\xB1\xB2 \xDB \xFE \x10\x11 \x1E\x1F \x82\x81 \xF0", kBox);
    int y = y0 + 4;
    for (const auto& line : log)
        if (y < y1) put(s, x0 + 2, y++, line, kBox);
}

}  // namespace

int main() {
    terminal::TerminalBackend backend;
    if (!backend.start()) {
        std::fprintf(stderr, "term_demo: no terminal\n");
        return 1;
    }
    std::deque<std::string> log;
    ScreenBuffer screen;
    CursorState cursor;
    cursor.shape = CursorShape::Underline;
    for (;;) {
        int w = backend.columns(), h = backend.rows();
        draw(screen, w, h, log);
        cursor.where = {6, h - 4};
        backend.present(screen, cursor);
        auto e = backend.nextEvent(-1);
        if (!e) continue;
        if (e->what == EventKind::Key && e->key.code == key::AltX) break;
        if (e->what == EventKind::Command && e->message.command == cm::Quit) break;
        log.push_back(describe(*e));
        while (static_cast<int>(log.size()) > h - 10) log.pop_front();
        if (e->what == EventKind::Key && e->key.code == key::F2) backend.beep(800, 100);
    }
    backend.stop();
    return 0;
}
