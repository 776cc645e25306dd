/*
 * Keeps a sixteen-colour picture as four bit planes and turns it into an indexed image when it is
 * to be shown. Writes change just the planes picked by the current map mask and do not reach the
 * presenter by themselves; refresh() builds the image and hands it over. Blanking holds that step
 * back while writes go on, and lifting it refreshes.
 */
#include "gfx/planar_display.h"

#include <algorithm>

namespace vantrel::gfx {

PlanarDisplay::PlanarDisplay(Presenter* screen)
    : screen_(screen), planes_(kPlaneCount * kPlaneBytes, 0) {}

void PlanarDisplay::write(std::uint16_t offset, std::uint8_t value) {
    for (int p = 0; p < kPlaneCount; ++p) {
        if (mapMask_ & (1u << p)) planes_[p * kPlaneBytes + offset] = value;
    }
}

std::uint8_t PlanarDisplay::planeByte(int plane, std::uint16_t offset) const {
    // The plane number wraps at four, so plane 5 reads plane 1.
    return planes_[(plane & (kPlaneCount - 1)) * kPlaneBytes + offset];
}

IndexedImage PlanarDisplay::image() const {
    IndexedImage img;
    img.width = kWidth;
    img.height = kHeight;
    img.pixels.resize(static_cast<std::size_t>(kWidth) * kHeight);
    img.colours = dac_.colours();
    const std::uint8_t* p0 = planes_.data();
    const std::uint8_t* p1 = p0 + kPlaneBytes;
    const std::uint8_t* p2 = p1 + kPlaneBytes;
    const std::uint8_t* p3 = p2 + kPlaneBytes;
    std::uint8_t* out = img.pixels.data();
    // The picture takes the first 38400 of each plane's 65536 bytes; the rest is stored but not
    // shown.
    for (std::size_t offset = 0; offset < static_cast<std::size_t>(kBytesPerRow) * kHeight;
         ++offset) {
        const unsigned b0 = p0[offset], b1 = p1[offset], b2 = p2[offset], b3 = p3[offset];
        for (int bit = 7; bit >= 0; --bit) {
            *out++ = static_cast<std::uint8_t>(((b0 >> bit) & 1) | (((b1 >> bit) & 1) << 1) |
                                               (((b2 >> bit) & 1) << 2) | (((b3 >> bit) & 1) << 3));
        }
    }
    return img;
}

void PlanarDisplay::setBlanked(bool blanked) {
    const bool wasBlanked = blanked_;
    blanked_ = blanked;
    // The flag must already be stored here, since refresh() tests it.
    if (wasBlanked && !blanked) refresh();
}

void PlanarDisplay::refresh() {
    if (blanked_ || screen_ == nullptr) return;
    screen_->show(image());
}

void PlanarDisplay::reset() {
    std::fill(planes_.begin(), planes_.end(), std::uint8_t{0});
    mapMask_ = 0x0F;
    dac_.reset();
    blanked_ = false;
}

}  // namespace vantrel::gfx
