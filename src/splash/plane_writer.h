// Writes decoded picture bytes into the planar display, one plane line after another.
#pragma once

#include <cstdint>

#include "gfx/planar_display.h"

namespace vantrel {

class PlaneWriter {
  public:
    // Starts at offset 0 with only plane 0 receiving writes (sets the display's map mask).
    PlaneWriter(gfx::PlanarDisplay& display, std::uint8_t bytesPerLine);

    // Stores b at the display offset. After BytesPerLine bytes the next plane takes the same
    // line (the offset goes back); after plane 3 the next picture line follows directly.
    void write(std::uint8_t b);

    std::uint16_t displayOffset() const { return displayOffset_; }
    std::uint16_t planeLineCount() const { return planeLineCount_; }
    std::uint8_t planeMask() const { return planeMask_; }

  private:
    gfx::PlanarDisplay& display_;
    std::uint8_t bytesPerLine_;
    std::uint16_t displayOffset_ = 0;  // wraps like the adapter's 16-bit address
    std::uint16_t planeLineCount_ = 0;
    std::uint8_t planeMask_ = 1;
};

}  // namespace vantrel
