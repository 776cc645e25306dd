// One line of cells that a view fills before writing it to the screen (View::writeLine).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/screen_buffer.h"

namespace vantrel::ui {

class DrawBuffer {
  public:
    explicit DrawBuffer(int width = 0) : cells_(static_cast<std::size_t>(width > 0 ? width : 0)) {}

    int width() const { return static_cast<int>(cells_.size()); }
    Cell& operator[](int x) { return cells_[static_cast<std::size_t>(x)]; }
    const Cell& operator[](int x) const { return cells_[static_cast<std::size_t>(x)]; }
    const Cell* data() const { return cells_.data(); }

    // count copies of ch from x on. ch 0 keeps the characters, attr 0 keeps the attributes.
    void moveChar(int x, std::uint8_t ch, Attr attr, int count);
    // The string from x on (cut at the right edge). Returns the number of cells written.
    int moveStr(int x, std::string_view s, Attr attr);
    // A string with hot parts between "~": the text outside tildes in normal, inside in hot.
    // The tildes themselves are not shown. Returns the number of cells written.
    int moveCStr(int x, std::string_view s, Attr normal, Attr hot);
    // Cells copied from another line.
    void moveBuf(int x, const Cell* cells, int count);
    void putChar(int x, std::uint8_t ch);
    void putAttribute(int x, Attr attr);

  private:
    std::vector<Cell> cells_;
};

// Width of a "~" string as shown (tildes not counted).
int cstrLen(std::string_view s);
// The hot letter of a "~" string, upper-cased; 0 when there is none.
char hotKey(std::string_view s);

}  // namespace vantrel::ui
