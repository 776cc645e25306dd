#include "splash/pcx_decoder.h"

namespace vantrel {

void PcxDecoder::decode(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t b = bytes[i];
        if (pending_ > 0) {
            for (int n = 0; n < pending_; ++n) writer_.write(b);
            pending_ = 0;
        } else if (b >= 0xC0) {
            // A count of 0 (C0h) is thereby dropped: the next byte is a new code.
            pending_ = b - 0xC0;
        } else {
            writer_.write(b);
        }
    }
}

}  // namespace vantrel
