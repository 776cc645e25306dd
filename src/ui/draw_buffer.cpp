/*
 * Writes characters and colours into a row of cells, which the views then put on the screen.
 * Writes are clipped at both ends, so callers may pass a negative column or text that is too long.
 * moveCStr() and cstrLen() both skip tildes, which keeps measured and drawn widths equal.
 */
#include "ui/draw_buffer.h"

#include <cctype>
#include <string>

namespace vantrel::ui {

// A ch or attr of 0 leaves that half of the cell as it is, so a stretch can be recoloured without
// changing its text.
void DrawBuffer::moveChar(int x, std::uint8_t ch, Attr attr, int count) {
    for (int i = 0; i < count; ++i) {
        int at = x + i;
        if (at < 0) continue;
        if (at >= width()) break;
        Cell& c = (*this)[at];
        if (ch != 0) c.ch = ch;
        if (attr != 0) c.attr = attr;
    }
}

int DrawBuffer::moveStr(int x, std::string_view s, Attr attr) {
    int n = 0;
    for (char ch : s) {
        int at = x + n;
        if (at >= width()) break;
        if (at >= 0) {
            Cell& c = (*this)[at];
            c.ch = static_cast<std::uint8_t>(ch);
            if (attr != 0) c.attr = attr;
        }
        ++n;
    }
    // Counts characters left of column 0 too, but not those cut off at the right.
    return n;
}

// A tilde switches the colour and takes no column: "~O~k" writes a hot O and a normal k and
// returns 2. Unlike in moveStr(), a colour of 0 is written too.
int DrawBuffer::moveCStr(int x, std::string_view s, Attr normal, Attr hot) {
    int n = 0;
    bool inHot = false;
    for (char ch : s) {
        if (ch == '~') {
            inHot = !inHot;
            continue;
        }
        int at = x + n;
        if (at >= width()) break;
        if (at >= 0) {
            Cell& c = (*this)[at];
            c.ch = static_cast<std::uint8_t>(ch);
            c.attr = inHot ? hot : normal;
        }
        ++n;
    }
    return n;
}

void DrawBuffer::moveBuf(int x, const Cell* cells, int count) {
    for (int i = 0; i < count; ++i) {
        int at = x + i;
        if (at < 0) continue;
        if (at >= width()) break;
        (*this)[at] = cells[i];
    }
}

void DrawBuffer::putChar(int x, std::uint8_t ch) {
    if (x >= 0 && x < width()) (*this)[x].ch = ch;
}

void DrawBuffer::putAttribute(int x, Attr attr) {
    if (x >= 0 && x < width()) (*this)[x].attr = attr;
}

int cstrLen(std::string_view s) {
    int n = 0;
    for (char ch : s)
        if (ch != '~') ++n;
    return n;
}

// Gives the upper-case character after the first tilde, or 0 if there is no tilde, nothing after
// it, or another tilde.
char hotKey(std::string_view s) {
    auto p = s.find('~');
    if (p == std::string_view::npos || p + 1 >= s.size() || s[p + 1] == '~') return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(s[p + 1])));
}

}  // namespace vantrel::ui
