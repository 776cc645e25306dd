// Rasterising lines and rectangles onto a page.
#include "gfx/raster.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel::gfx {

void drawLine(Page& page, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    int dx = std::abs(x1 - x0);
    // The height is kept negative so that one error term serves both axes, and a step may move
    // along both. From (0, 0) to (4, 2) the pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        page.set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void fillRect(Page& page, int x0, int y0, int x1, int y1, std::uint8_t colour) {
    // A rectangle wholly off the page leaves a start beyond its end, and nothing is drawn.
    int left = std::max(std::min(x0, x1), 0);
    int right = std::min(std::max(x0, x1), page.width() - 1);
    int top = std::max(std::min(y0, y1), 0);
    int bottom = std::min(std::max(y0, y1), page.height() - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) page.set(x, y, colour);
}

}  // namespace vantrel::gfx
