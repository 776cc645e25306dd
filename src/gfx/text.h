// Text in the four fonts: the 8 by 8 bitmap font and the stroked triplex, small and bold fonts,
// horizontal or reading upwards, placed by the top-left corner of its box.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/page.h"

namespace vantrel::gfx {

enum class FontId { Bitmap = 0, Triplex = 1, Small = 2, Bold = 3 };

enum class TextDirection {
    Horizontal,
    Vertical,  // turned 90 degrees counter-clockwise: reads upwards, first character at the bottom
};

struct TextStyle {
    FontId font = FontId::Bitmap;
    TextDirection direction = TextDirection::Horizontal;
    // The character-size multiplier: the bitmap font's cells are 8 * size pixels; 4 is a
    // stroked font's natural size. Values below 1 count as 1.
    int size = 1;
};

// Length of the text along its direction, in pixels; the same for both directions.
int textWidth(const TextStyle& style, std::string_view text);
// Height of the font's box across the text direction: capitals and digits fill it, descenders
// go below it.
int textHeight(const TextStyle& style);

// Horizontal text fills the columns x .. x + width - 1 and the rows y .. y + height - 1.
// Vertical text fills the rows y .. y + width - 1 (its first character at the bottom) and the
// columns x .. x + height - 1 (the tops of its letters at the left).
void drawText(Page& page, const TextStyle& style, int x, int y, std::string_view text,
              std::uint8_t colour);

}  // namespace vantrel::gfx
