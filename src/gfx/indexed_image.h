// A picture of colour numbers (0..15) with the red, green and blue each number shows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vantrel::gfx {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;  // 0..255
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette16 = std::array<Rgb, 16>;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row-major, one colour number per pixel
    Palette16 colours{};               // what colour number i shows

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const IndexedImage&, const IndexedImage&) = default;
};

}  // namespace vantrel::gfx
