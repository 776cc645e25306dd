// A screen of character cells: code page 437 character plus PC attribute byte.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/geometry.h"

namespace vantrel::ui {

// Attribute byte: background colour in bits 4..7, foreground in bits 0..3, PC colour order
// (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8..15 bright).
// Bit 7 is a bright background, never blinking.
using Attr = std::uint8_t;
constexpr Attr makeAttr(int fg, int bg) {
    return static_cast<Attr>(((bg & 0x0F) << 4) | (fg & 0x0F));
}

struct Cell {
    std::uint8_t ch = ' ';  // code page 437
    Attr attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape : std::uint8_t { Hidden, Underline, Block };

struct CursorState {
    Point where;
    CursorShape shape = CursorShape::Hidden;
    friend bool operator==(const CursorState&, const CursorState&) = default;
};

class ScreenBuffer {
  public:
    ScreenBuffer() = default;
    ScreenBuffer(int width, int height) { resize(width, height); }

    void resize(int width, int height) {
        width_ = width;
        height_ = height;
        cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Cell{});
    }
    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Cell& at(int x, int y) { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    const Cell& at(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    void fill(Cell c) { std::fill(cells_.begin(), cells_.end(), c); }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace vantrel::ui
