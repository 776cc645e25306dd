/*
 * Extracts the palette and the line width from a raw PCX header and turns them into the colour
 * tables the viewer loads.
 */
#include "splash/pcx_header.h"

namespace vantrel {

PcxHeader PcxHeader::decode(const std::uint8_t* bytes) {
    PcxHeader h;
    for (std::size_t i = 0; i < h.palette.size(); ++i) h.palette[i] = bytes[kPaletteOffset + i];
    h.bytesPerLine = bytes[kBytesPerLineOffset];
    return h;
}

PictureDac MakePictureDac(const PcxHeader& header) {
    PictureDac dac;
    for (std::size_t i = 0; i < dac.size(); ++i) {
        // The shift maps 0..255 onto 0..63: 255 becomes 63, 128 becomes 32, and 3 or less becomes
        // 0.
        dac[i] = {static_cast<std::uint8_t>(header.palette[3 * i] >> 2),
                  static_cast<std::uint8_t>(header.palette[3 * i + 1] >> 2),
                  static_cast<std::uint8_t>(header.palette[3 * i + 2] >> 2)};
    }
    return dac;
}

PicturePalette MakePicturePalette() {
    PicturePalette p;
    for (std::uint8_t i = 0; i < 16; ++i) p.colours[i] = i;
    p.size = 16;
    return p;
}

}  // namespace vantrel
