#include "ui/terminal/renderer.h"

#include "ui/terminal/cp437.h"

namespace vantrel::ui::terminal {

namespace {
// Unchanged cells between two changes that are cheaper to write again than to jump over.
constexpr int kMaxGap = 4;

const char* const kHideCursor = "\x1b[?25l";
const char* const kShowCursor = "\x1b[?25h";
}  // namespace

void Renderer::invalidate() {
    valid_ = false;
    attr_ = -1;
    curX_ = curY_ = -1;
    visible_ = -1;
    shape_ = CursorShape::Hidden;
}

void Renderer::moveTo(std::string& out, int x, int y) {
    if (curX_ == x && curY_ == y) return;
    if (x == 0 && curY_ >= 0 && y == curY_ + 1) {
        out += "\r\n";
    } else if (x == 0 && y == curY_) {
        out += "\r";
    } else {
        out += "\x1b[";
        if (y != 0 || x != 0) {
            out += std::to_string(y + 1);
            if (x != 0) {
                out.push_back(';');
                out += std::to_string(x + 1);
            }
        }
        out.push_back('H');
    }
    curX_ = x;
    curY_ = y;
}

void Renderer::putCell(std::string& out, int x, int y, const Cell& cell, int width) {
    moveTo(out, x, y);
    if (attr_ != cell.attr) {
        appendSgr(out, attr_, cell.attr, mode_);
        attr_ = cell.attr;
    }
    appendCp437AsUtf8(out, cell.ch);
    // Without automatic wrap the cursor stays on the last column, but terminals differ in
    // whether the next character overwrites it: treat the column as unknown there.
    curX_ = (x + 1 < width) ? x + 1 : -1;
}

void Renderer::repaintAll(std::string& out, const ScreenBuffer& screen) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    attr_ = -1;  // SGR 0 gives the terminal's default colours, which need not be grey on black
    curX_ = curY_ = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            putCell(out, x, y, screen.at(x, y), screen.width());
    shown_ = screen;
    valid_ = true;
}

void Renderer::sendChanges(std::string& out, const ScreenBuffer& screen) {
    const int w = screen.width();
    for (int y = 0; y < screen.height(); ++y) {
        int x = 0;
        while (x < w) {
            if (screen.at(x, y) == shown_.at(x, y)) {
                ++x;
                continue;
            }
            // A run of changes, taking in short gaps of unchanged cells.
            int end = x + 1;
            int last = x;
            while (end < w && end - last <= kMaxGap) {
                if (!(screen.at(end, y) == shown_.at(end, y))) last = end;
                ++end;
            }
            for (int i = x; i <= last; ++i) {
                putCell(out, i, y, screen.at(i, y), w);
                shown_.at(i, y) = screen.at(i, y);
            }
            x = last + 1;
        }
    }
}

void Renderer::placeCursor(std::string& out, const ScreenBuffer& screen,
                           const CursorState& cursor) {
    bool want =
        cursor.shape != CursorShape::Hidden && screen.inside(cursor.where.x, cursor.where.y);
    if (!want) {
        if (visible_ != 0) out += kHideCursor;
        visible_ = 0;
        return;
    }
    moveTo(out, cursor.where.x, cursor.where.y);
    if (shape_ != cursor.shape) {
        // Blinking shapes, as the PC's text cursor blinks.
        out += cursor.shape == CursorShape::Block ? "\x1b[1 q" : "\x1b[3 q";
        shape_ = cursor.shape;
    }
    if (visible_ != 1) out += kShowCursor;
    visible_ = 1;
}

std::string Renderer::render(const ScreenBuffer& screen, const CursorState& cursor) {
    std::string out;
    bool repaint =
        !valid_ || screen.width() != shown_.width() || screen.height() != shown_.height();
    bool changes = repaint;
    if (!repaint) {
        for (int y = 0; y < screen.height() && !changes; ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (!(screen.at(x, y) == shown_.at(x, y))) {
                    changes = true;
                    break;
                }
    }
    if (changes) {
        // A cursor left visible while cells are written would flicker across the screen.
        if (visible_ != 0) out += kHideCursor;
        visible_ = 0;
        if (repaint)
            repaintAll(out, screen);
        else
            sendChanges(out, screen);
    }
    placeCursor(out, screen, cursor);
    return out;
}

}  // namespace vantrel::ui::terminal
