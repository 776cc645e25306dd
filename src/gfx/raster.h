// Rasterising lines and rectangles onto a page.
#pragma once

#include <cstdint>

#include "gfx/page.h"

namespace vantrel::gfx {

// A straight line by Bresenham's rule, both end points included. Drawn from (x0, y0), so a
// line and its reverse may differ in the pixels chosen where the error term ties.
void drawLine(Page& page, int x0, int y0, int x1, int y1, std::uint8_t colour);

// Fills the rectangle spanned by two corners given in any order, edges included.
void fillRect(Page& page, int x0, int y0, int x1, int y1, std::uint8_t colour);

}  // namespace vantrel::gfx
