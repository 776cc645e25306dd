// Fitting a picture into the terminal window with the 4:3 shape of the EGA screen the charts are
// drawn for.
#include "gfx/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace vantrel::gfx {

Rect fitFourByThree(int width, int height, double unitAspect) {
    if (width <= 0 || height <= 0 || unitAspect <= 0) return {};
    // In square measure the area is width * unitAspect by height.
    double w = width * unitAspect, h = height;
    // Whichever side runs out first sets the size. An area of 80 by 24 with unitAspect 0.5
    // measures 40 by 24; the height allows a width of 32, so the result is 64 units by 24 rows at
    // x 8, y 0.
    double fitW = std::min(w, h * 4.0 / 3.0);
    double fitH = fitW * 3.0 / 4.0;
    // The small addend keeps a quotient that rounding left just below a whole number from losing a
    // unit. The clamp holds the result between one unit and the area's width, so a very thin area
    // still gives a rectangle that is not empty.
    int units = std::clamp(static_cast<int>(std::floor(fitW / unitAspect + 1e-9)), 1, width);
    int rows = std::clamp(static_cast<int>(std::floor(fitH + 1e-9)), 1, height);
    return {(width - units) / 2, (height - rows) / 2, units, rows};
}

namespace {
// The source span [first, last) that destination index i of n covers in a length of size.
void span(int i, int n, int size, int& first, int& last) {
    // The product is taken in 64 bits so that it cannot overflow an int. Neighbouring indices
    // share a border, so shrinking leaves no source pixel out: 5 pixels onto 2 give [0, 2) and [2,
    // 5).
    first = static_cast<int>(static_cast<long long>(i) * size / n);
    last = static_cast<int>(static_cast<long long>(i + 1) * size / n);
    // When growing, a span can come out empty and is widened to one pixel: 2 pixels onto 4 read 0,
    // 0, 1, 1.
    if (last <= first) last = first + 1;
}
}  // namespace

IndexedImage asDisplayed(const IndexedImage& picture) {
    return scalePicture(picture, picture.width, picture.width * 3 / 4);
}

IndexedImage scalePicture(const IndexedImage& image, int width, int height) {
    IndexedImage out;
    out.width = std::max(width, 0);
    out.height = std::max(height, 0);
    out.colours = image.colours;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    // An empty source still yields a picture of the requested size, filled with colour 0 by the
    // resize above.
    if (image.width <= 0 || image.height <= 0) return out;
    for (int y = 0; y < out.height; ++y) {
        int y0, y1;
        span(y, out.height, image.height, y0, y1);
        for (int x = 0; x < out.width; ++x) {
            int x0, x1;
            span(x, out.width, image.width, x0, x1);
            std::uint8_t colour = image.at(x0, y0);
            if (y1 - y0 > 1 || x1 - x0 > 1) {
                int counts[16] = {};
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx) ++counts[image.at(sx, sy) & 15];
                // Starting from 0, the first other colour present takes over however many zeros
                // there are; after that only a strictly higher count wins, so a tie stays with the
                // lower number. Counts of four 0, one 4 and one 7 give 4.
                colour = 0;
                for (int c = 1; c < 16; ++c)
                    if (counts[c] > counts[colour] || (colour == 0 && counts[c] > 0))
                        colour = static_cast<std::uint8_t>(c);
            }
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = colour;
        }
    }
    return out;
}

Rect changedRect(const IndexedImage& before, const IndexedImage& after) {
    if (before.width != after.width || before.height != after.height) return {};
    // These start values lie beyond the opposite edges, so the first differing row replaces them
    // all; right stays -1 when no row differs.
    int left = after.width, right = -1, top = after.height, bottom = -1;
    for (int y = 0; y < after.height; ++y) {
        const std::uint8_t* a = &before.pixels[static_cast<std::size_t>(y) * after.width];
        const std::uint8_t* b = &after.pixels[static_cast<std::size_t>(y) * after.width];
        int x0 = 0;
        while (x0 < after.width && a[x0] == b[x0]) ++x0;
        if (x0 == after.width) continue;
        // The scan from the right needs no bounds check, because pixel x0 is known to differ and
        // stops it.
        int x1 = after.width - 1;
        while (a[x1] == b[x1]) --x1;
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, y);
        // Rows are visited from the top down, so the last differing row is the lowest.
        bottom = y;
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

IndexedImage cropPicture(const IndexedImage& image, Rect area) {
    const int x0 = std::clamp(area.x, 0, image.width);
    const int y0 = std::clamp(area.y, 0, image.height);
    // The near edge is the lower limit for the far edge, so an area wholly outside the picture
    // gives a size of zero and not a negative one.
    const int x1 = std::clamp(area.x + area.width, x0, image.width);
    const int y1 = std::clamp(area.y + area.height, y0, image.height);
    IndexedImage out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.colours = image.colours;
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (int y = y0; y < y1; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        out.pixels.insert(out.pixels.end(), row + x0, row + x1);
    }
    return out;
}

}  // namespace vantrel::gfx
