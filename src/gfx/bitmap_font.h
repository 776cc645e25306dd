// The 8 by 8 bitmap font (font 0): our own drawing of the printable characters.
#pragma once

#include <array>
#include <cstdint>

namespace vantrel::gfx {

// Row r of the character's cell, bit 7 the leftmost pixel. Characters outside 32..126 show as
// a blank cell.
std::uint8_t bitmapGlyphRow(unsigned char c, int row);

}  // namespace vantrel::gfx
