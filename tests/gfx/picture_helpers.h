// Helpers for the graphics tests: small pictures, a PPM reader and the set pixels of a page.
#pragma once

#include <string>
#include <vector>

#include "gfx/indexed_image.h"
#include "gfx/page.h"
#include "gfx/video_dac.h"

namespace vantrel::gfx::test {

// A picture whose pixel (x, y) is colour (x / 3 + y / 5 + x * y) % 16: every colour, many runs.
inline IndexedImage patternPicture(int width, int height) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.colours = VideoDac().colours();
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[y * width + x] = static_cast<std::uint8_t>((x / 3 + y / 5 + x * y) % 16);
    return image;
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive; right < 0 when empty
    bool empty() const { return right < 0; }
};

// The smallest box holding every pixel that is not 0.
inline Box setPixelBox(const Page& page) {
    Box b;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.get(x, y)) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

inline int countSet(const Page& page) {
    int n = 0;
    for (std::uint8_t p : page.pixels()) n += p != 0;
    return n;
}

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    bool ok = false;
};

// Reads a binary PPM (P6, maxval 255) as netpbm writes it.
RgbPicture readPpm(const std::string& bytes);

}  // namespace vantrel::gfx::test
