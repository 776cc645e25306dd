// The PCX run-length decoder: turns the bytes after the header into plane writes, with the
// pending repeat count kept from one buffer load to the next.
#pragma once

#include <cstddef>
#include <cstdint>

#include "splash/plane_writer.h"

namespace vantrel {

class PcxDecoder {
  public:
    PcxDecoder(gfx::PlanarDisplay& display, std::uint8_t bytesPerLine)
        : writer_(display, bytesPerLine) {}

    // Decodes one buffer load. A count byte at the end of a load repeats the first byte of
    // the next one.
    void decode(const std::uint8_t* bytes, std::size_t count);

    int pendingCount() const { return pending_; }
    const PlaneWriter& writer() const { return writer_; }

  private:
    PlaneWriter writer_;
    int pending_ = 0;  // 0..63
};

}  // namespace vantrel
