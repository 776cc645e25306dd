/*
 * Spreads one stream of bytes over the display's four planes, rewinding the offset between planes
 * of a line.
 */
#include "splash/plane_writer.h"

namespace vantrel {

PlaneWriter::PlaneWriter(gfx::PlanarDisplay& display, std::uint8_t bytesPerLine)
    : display_(display), bytesPerLine_(bytesPerLine) {
    display_.setMapMask(planeMask_);
}

void PlaneWriter::write(std::uint8_t b) {
    display_.write(displayOffset_, b);
    ++displayOffset_;
    ++planeLineCount_;
    if (planeLineCount_ != bytesPerLine_) return;
    planeMask_ = static_cast<std::uint8_t>(planeMask_ << 1);
    // The mask runs 1, 2, 4, 8; reaching 16 means the line is complete.
    if (planeMask_ > 8) {
        planeMask_ = 1;
    } else {
        displayOffset_ = static_cast<std::uint16_t>(displayOffset_ - bytesPerLine_);
    }
    display_.setMapMask(planeMask_);
    planeLineCount_ = 0;
}

}  // namespace vantrel
