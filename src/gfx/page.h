// One page of a sixteen-colour display: a rectangle of colour numbers that clips every write.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::gfx {

class Page {
  public:
    Page(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Points outside the page are ignored, as on the adapter's screen edge.
    void set(int x, int y, std::uint8_t colour) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[static_cast<std::size_t>(y) * width_ + x] = colour & 15;
    }
    // 0 outside the page.
    std::uint8_t get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    void fill(std::uint8_t colour) { pixels_.assign(pixels_.size(), colour & 15); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace vantrel::gfx
