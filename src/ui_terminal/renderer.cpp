#include "ui_terminal/renderer.h"

#include <cstdlib>
#include <vector>

#include "platform/cp437.h"

namespace vantrel::ui::terminal {

namespace {
const char* const kHideCursor = "\x1b[?25l";
const char* const kShowCursor = "\x1b[?25h";

// The most rows a scroll moves at once. A band is tried when it brings any cell into place: the
// bytes decide, since rows of like text (a price history) differ in few cells but in many places.
constexpr int kMostScrolledRows = 3;
constexpr int kLeastScrollGain = 1;

// `n` steps by the CSI sequence ending in `final`; a single step needs no count.
void appendSteps(std::string& out, int n, char final) {
    out += "\x1b[";
    if (n != 1) out += std::to_string(n);
    out.push_back(final);
}

int sameCells(const ScreenBuffer& a, int rowA, const ScreenBuffer& b, int rowB) {
    int same = 0;
    for (int x = 0; x < a.width(); ++x) same += a.at(x, rowA) == b.at(x, rowB) ? 1 : 0;
    return same;
}

struct Scroll {
    int top = 0, bottom = -1, shift = 0, gain = 0;
};

// For each shift, the band of rows that brings the most cells into place beyond those that are in
// place already: row y of the new frame is row y + shift of what is shown for the rows that move,
// and the rows the scroll leaves empty lose what they had in place. Bands that bring fewer than
// kLeastScrollGain cells are left out.
std::vector<Scroll> scrollCandidates(const ScreenBuffer& shown, const ScreenBuffer& screen) {
    const int h = screen.height();
    std::vector<int> inPlace(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        inPlace[static_cast<std::size_t>(y)] = sameCells(screen, y, shown, y);
    std::vector<Scroll> out;
    // Running sums, so that each band's gain is two differences: sum(a, b) is rows a..b-1.
    std::vector<int> movedSum(static_cast<std::size_t>(h) + 1), inPlaceSum(movedSum.size());
    for (int y = 0; y < h; ++y)
        inPlaceSum[static_cast<std::size_t>(y) + 1] =
            inPlaceSum[static_cast<std::size_t>(y)] + inPlace[static_cast<std::size_t>(y)];
    auto sum = [](const std::vector<int>& sums, int from, int to) {
        return sums[static_cast<std::size_t>(to)] - sums[static_cast<std::size_t>(from)];
    };
    for (int shift = -kMostScrolledRows; shift <= kMostScrolledRows; ++shift) {
        if (shift == 0) continue;
        for (int y = 0; y < h; ++y) {
            const int from = y + shift;
            const int moved = from >= 0 && from < h ? sameCells(screen, y, shown, from) -
                                                          inPlace[static_cast<std::size_t>(y)]
                                                    : 0;
            movedSum[static_cast<std::size_t>(y) + 1] =
                movedSum[static_cast<std::size_t>(y)] + moved;
        }
        const int n = shift > 0 ? shift : -shift;
        Scroll best;
        for (int top = 0; top + n < h; ++top) {
            for (int bottom = top + n; bottom < h; ++bottom) {
                // Rows that receive moved content: top..bottom-shift going up, top-shift..bottom
                // going down; the |shift| rows at the other end are left empty.
                const int gain =
                    shift > 0 ? sum(movedSum, top, bottom - n + 1) -
                                    sum(inPlaceSum, bottom - n + 1, bottom + 1)
                              : sum(movedSum, top + n, bottom + 1) - sum(inPlaceSum, top, top + n);
                if (gain > best.gain) best = Scroll{top, bottom, shift, gain};
            }
        }
        if (best.gain >= kLeastScrollGain) out.push_back(best);
    }
    return out;
}

// The shortest of the ways from one cell to another (the first unknown when negative): the absolute
// position; from where the cursor is, down by line feeds (the terminal takes them as plain moves
// down) or CUD, up by CUU, across by CUF, CUB or backspaces; or from the start of the row after a
// carriage return. Each of them is a VT100 sequence.
std::string movementBetween(int fromX, int fromY, int x, int y) {
    std::string best = "\x1b[";
    if (y != 0 || x != 0) {
        best += std::to_string(y + 1);
        if (x != 0) {
            best.push_back(';');
            best += std::to_string(x + 1);
        }
    }
    best.push_back('H');
    if (fromY < 0) return best;
    std::string vertical;
    const int dy = y - fromY;
    if (dy > 0 && dy <= 3)
        vertical.assign(static_cast<std::size_t>(dy), '\n');
    else if (dy != 0)
        appendSteps(vertical, dy > 0 ? dy : -dy, dy > 0 ? 'B' : 'A');
    auto consider = [&best](std::string way) {
        if (way.size() < best.size()) best = std::move(way);
    };
    if (fromX >= 0) {
        std::string way = vertical;
        const int dx = x - fromX;
        if (dx < 0 && dx >= -3)
            way.append(static_cast<std::size_t>(-dx), '\b');
        else if (dx != 0)
            appendSteps(way, dx > 0 ? dx : -dx, dx > 0 ? 'C' : 'D');
        consider(std::move(way));
    }
    std::string way = "\r" + vertical;
    if (x > 0) appendSteps(way, x, 'C');
    consider(std::move(way));
    return best;
}

}  // namespace

void Renderer::invalidate() {
    valid_ = false;
    attr_ = -1;
    curX_ = curY_ = -1;
    visible_ = -1;
    shape_ = CursorShape::Hidden;
}

std::string Renderer::movement(int x, int y) const {
    return movementBetween(curX_, curY_, x, y);
}

void Renderer::moveTo(std::string& out, int x, int y) {
    if (curX_ == x && curY_ == y) return;
    out += movement(x, y);
    curX_ = x;
    curY_ = y;
}

void Renderer::putCell(std::string& out, int x, int y, const Cell& cell, int width) {
    moveTo(out, x, y);
    if (attr_ != cell.attr) {
        appendSgr(out, attr_, cell.attr, mode_);
        attr_ = cell.attr;
    }
    platform::appendCp437AsUtf8(out, cell.ch);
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

// Bytes that write `cells` from the colours `attr` on, and the colours they end in.
std::size_t Renderer::writtenSize(const Cell* cells, int count, int& attr) const {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        if (attr != cells[i].attr) {
            appendSgr(bytes, attr, cells[i].attr, mode_);
            attr = cells[i].attr;
        }
        platform::appendCp437AsUtf8(bytes, cells[i].ch);
    }
    return bytes.size();
}

void Renderer::sendChanges(std::string& out, const ScreenBuffer& screen) {
    const int w = screen.width();
    auto changed = [&](int x, int y) { return !(screen.at(x, y) == shown_.at(x, y)); };
    for (int y = 0; y < screen.height(); ++y) {
        int x = 0;
        while (x < w && !changed(x, y)) ++x;
        while (x < w) {
            int written = erasedRun(out, screen, x, y);
            if (written == 0) written = repeatedRun(out, screen, x, y);
            if (written == 0) {
                putCell(out, x, y, screen.at(x, y), w);
                shown_.at(x, y) = screen.at(x, y);
                written = 1;
            }
            const int last = x + written - 1;
            int next = last + 1;
            while (next < w && !changed(next, y)) ++next;
            if (next == w) break;
            // Unchanged cells up to the next change are written again when that is shorter
            // than jumping over them, counting the colours the next change then needs. (After
            // an erase the cursor is not beside them.)
            if (next > last + 1 && curX_ == last + 1) {
                int through = attr_, over = attr_;
                const std::size_t rewrite =
                    writtenSize(&screen.at(last + 1, y), next - last, through);
                const std::size_t jump =
                    movement(next, y).size() + writtenSize(&screen.at(next, y), 1, over);
                if (rewrite <= jump) {
                    for (int i = last + 1; i < next; ++i) putCell(out, i, y, screen.at(i, y), w);
                }
            }
            x = next;
        }
    }
}

int Renderer::erasedRun(std::string& out, const ScreenBuffer& screen, int x, int y) {
    const Cell blank = screen.at(x, y);
    if (!backgroundErase_ || blank.ch != ' ') return 0;
    const int w = screen.width();
    int end = x + 1;
    while (end < w && screen.at(end, y) == blank) ++end;
    int next = end;
    while (next < w && screen.at(next, y) == shown_.at(next, y)) ++next;
    // Against writing the blanks: the erase leaves the cursor where it was, and the way on to
    // the next change starts from there.
    std::string erase;
    appendSteps(erase, end - x, 'X');
    const int cursorAfterSpaces = end < w ? end : -1;
    std::size_t eraseCost = erase.size(), spacesCost = static_cast<std::size_t>(end - x);
    if (next < w) {
        eraseCost += movementBetween(x, y, next, y).size();
        spacesCost += movementBetween(cursorAfterSpaces, y, next, y).size();
    }
    if (eraseCost >= spacesCost) return 0;
    moveTo(out, x, y);
    if (attr_ != blank.attr) {
        appendSgr(out, attr_, blank.attr, mode_);
        attr_ = blank.attr;
    }
    out += erase;
    for (int i = x; i < end; ++i) shown_.at(i, y) = blank;
    return end - x;
}

int Renderer::repeatedRun(std::string& out, const ScreenBuffer& screen, int x, int y) {
    if (!repeat_) return 0;
    const Cell cell = screen.at(x, y);
    const int w = screen.width();
    // The like cells from x on, up to the last of them that changed.
    int end = x + 1;
    for (int i = x + 1; i < w && screen.at(i, y) == cell; ++i)
        if (!(shown_.at(i, y) == cell)) end = i + 1;
    const int count = end - x;
    std::string glyph;
    platform::appendCp437AsUtf8(glyph, cell.ch);
    std::string repeat;
    appendSteps(repeat, count - 1, 'b');
    if (count < 2 || glyph.size() + repeat.size() >= glyph.size() * static_cast<std::size_t>(count))
        return 0;
    // REP straight after the character it repeats, as ECMA-48 has it.
    putCell(out, x, y, cell, w);
    out += repeat;
    curX_ = end < w ? end : -1;  // the last column, as after writing it
    for (int i = x; i < end; ++i) shown_.at(i, y) = cell;
    return count;
}

void Renderer::scrollRows(std::string& out, const ScreenBuffer& screen, int top, int bottom,
                          int shift, int left, int right) {
    const int w = screen.width();
    if (right < 0) right = w - 1;
    const bool columns = left > 0 || right < w - 1;
    if (columns) {
        out += "\x1b[?69h";  // left and right margins on
        out += "\x1b[" + std::to_string(top + 1) + ';' + std::to_string(bottom + 1) + 'r';
        out += "\x1b[" + std::to_string(left + 1) + ';' + std::to_string(right + 1) + 's';
    } else {
        out += "\x1b[" + std::to_string(top + 1) + ';' + std::to_string(bottom + 1) + 'r';
    }
    const int n = shift > 0 ? shift : -shift;
    const std::string column = columns ? ';' + std::to_string(left + 1) : std::string();
    if (shift > 0) {
        // Index at the bottom margin moves the region up.
        out += "\x1b[" + std::to_string(bottom + 1) + column + 'H';
        out.append(static_cast<std::size_t>(n), '\n');
    } else {
        out += "\x1b[" + std::to_string(top + 1) + column + 'H';
        for (int i = 0; i < n; ++i) out += "\x1bM";
    }
    // The whole screen again (the cursor goes home); turning the margins' mode off takes the
    // left and right ones back as well.
    out += columns ? "\x1b[r\x1b[?69l" : "\x1b[r";
    curX_ = curY_ = 0;
    if (shift > 0) {
        for (int y = top; y <= bottom - n; ++y)
            for (int x = left; x <= right; ++x) shown_.at(x, y) = shown_.at(x, y + n);
    } else {
        for (int y = bottom; y >= top + n; --y)
            for (int x = left; x <= right; ++x) shown_.at(x, y) = shown_.at(x, y - n);
    }
    // The terminal blanks the rows it opens in colours of its choosing: unlike any cell here.
    const int emptyFrom = shift > 0 ? bottom - n + 1 : top;
    for (int y = emptyFrom; y < emptyFrom + n; ++y) {
        for (int x = left; x <= right; ++x) {
            const Cell& want = screen.at(x, y);
            shown_.at(x, y) = Cell{static_cast<std::uint8_t>(want.ch ^ 0xFF), want.attr};
        }
    }
}

// The columns of a band worth moving: the widest run in which the scroll brings more cells into
// place than it takes out of place (the rows it fills against those it empties).
std::pair<int, int> Renderer::scrolledColumns(const ScreenBuffer& screen, int top, int bottom,
                                              int shift) const {
    const int w = screen.width();
    const int n = shift > 0 ? shift : -shift;
    int bestFrom = 0, bestTo = -1, bestGain = 0, from = 0, gain = 0;
    for (int x = 0; x < w; ++x) {
        int column = 0;
        for (int y = top; y <= bottom; ++y) {
            const bool filled = shift > 0 ? y <= bottom - n : y >= top + n;
            const bool inPlace = screen.at(x, y) == shown_.at(x, y);
            if (filled) {
                const bool moved = screen.at(x, y) == shown_.at(x, y + shift);
                column += (moved ? 1 : 0) - (inPlace ? 1 : 0);
            } else {
                column -= inPlace ? 1 : 0;
            }
        }
        if (gain <= 0) {
            gain = 0;
            from = x;
        }
        gain += column;
        if (gain > bestGain) {
            bestGain = gain;
            bestFrom = from;
            bestTo = x;
        }
    }
    return {bestFrom, bestTo};
}

void Renderer::sendChangesScrolling(std::string& out, const ScreenBuffer& screen) {
    const std::vector<Scroll> candidates = scrollCandidates(shown_, screen);
    if (candidates.empty()) {
        sendChanges(out, screen);
        return;
    }
    // Each way from the same starting point; the shortest is sent.
    const ScreenBuffer shown = shown_;
    const int attr = attr_, curX = curX_, curY = curY_;
    std::string best;
    sendChanges(best, screen);
    int bestAttr = attr_, bestX = curX_, bestY = curY_;
    auto tryScroll = [&](const Scroll& scroll, int left, int right) {
        shown_ = shown;
        attr_ = attr;
        curX_ = curX;
        curY_ = curY;
        std::string scrolled;
        scrollRows(scrolled, screen, scroll.top, scroll.bottom, scroll.shift, left, right);
        sendChanges(scrolled, screen);
        if (scrolled.size() < best.size()) {
            best = std::move(scrolled);
            bestAttr = attr_;
            bestX = curX_;
            bestY = curY_;
        }
    };
    for (const Scroll& scroll : candidates) {
        tryScroll(scroll, 0, -1);
        if (margins_) {
            shown_ = shown;
            const auto [left, right] =
                scrolledColumns(screen, scroll.top, scroll.bottom, scroll.shift);
            if (right >= left) tryScroll(scroll, left, right);
        }
    }
    shown_ = screen;  // every way ends with the terminal showing the frame
    attr_ = bestAttr;
    curX_ = bestX;
    curY_ = bestY;
    out += best;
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
            sendChangesScrolling(out, screen);
    }
    placeCursor(out, screen, cursor);
    return out;
}

bool backgroundEraseFor(std::string_view term, bool insideTmux, bool insideScreen) {
    if (insideScreen) return false;
    return insideTmux || !term.starts_with("screen");
}

bool backgroundEraseFromEnvironment() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    const char* term = std::getenv("TERM");
    return backgroundEraseFor(term ? term : "", set("TMUX"), set("STY"));
}

}  // namespace vantrel::ui::terminal
