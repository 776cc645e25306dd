// The 640 by 480 sixteen-colour display: four 64 KiB bit planes written through the map mask,
// the adapter's colour registers, and screen blanking.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/indexed_image.h"
#include "gfx/presenter.h"
#include "gfx/video_dac.h"

namespace vantrel::gfx {

class PlanarDisplay {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr int kPlaneCount = 4;
    static constexpr std::size_t kPlaneBytes = 65536;  // a whole 16-bit offset range per plane
    static constexpr int kBytesPerRow = kWidth / 8;

    // The screen shows the display on `screen` (not owned); nullptr keeps it in memory only.
    explicit PlanarDisplay(Presenter* screen = nullptr);

    // The sequencer's map mask: its low four bits select the planes a write reaches.
    void setMapMask(std::uint8_t mask) { mapMask_ = mask & 0x0F; }
    std::uint8_t mapMask() const { return mapMask_; }

    // Stores `value` at `offset` in every plane the map mask selects. The offset is 16 bits
    // wide like the adapter's address window, so no write can land outside the planes.
    void write(std::uint16_t offset, std::uint8_t value);
    std::uint8_t planeByte(int plane, std::uint16_t offset) const;

    VideoDac& dac() { return dac_; }
    const VideoDac& dac() const { return dac_; }

    // The visible 640 by 480 picture: pixel bit n comes from plane n, the most significant bit of
    // a byte is its leftmost pixel, row r starts at offset r * 80; colours from the DAC.
    IndexedImage image() const;

    // While blanked the screen shows nothing new: refresh() sends nothing. Unblanking shows the
    // display as it stands, complete and in its current colours.
    void setBlanked(bool blanked);
    bool blanked() const { return blanked_; }

    // Puts the display on the screen now, unless it is blanked or has no screen.
    void refresh();

    // Clears all planes to colour 0, map mask all planes, EGA colours, not blanked.
    void reset();

  private:
    Presenter* screen_ = nullptr;
    std::vector<std::uint8_t> planes_;  // kPlaneCount * kPlaneBytes, plane after plane
    std::uint8_t mapMask_ = 0x0F;
    VideoDac dac_;
    bool blanked_ = false;
};

}  // namespace vantrel::gfx
