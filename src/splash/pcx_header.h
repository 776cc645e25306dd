// The 128-byte PCX header and what the viewer takes from it: the 16-colour palette and
// the bytes per plane line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gfx/video_dac.h"

namespace vantrel {

inline constexpr std::size_t kPcxHeaderSize = 128;

struct PcxHeader {
    static constexpr std::size_t kPaletteOffset = 16;       // 16 x red, green, blue, 0..255
    static constexpr std::size_t kBytesPerLineOffset = 66;  // low byte only

    std::array<std::uint8_t, 48> palette{};
    std::uint8_t bytesPerLine = 0;

    // Nothing else in the header is read or checked.
    static PcxHeader decode(const std::uint8_t* bytes);  // kPcxHeaderSize bytes
};

// The picture's 16 colours as six-bit DAC values (header byte shifted right by 2).
using PictureDac = std::array<gfx::Dac6, 16>;

// The palette-register table handed to the adapter: colour i shows DAC register i.
struct PicturePalette {
    std::uint8_t size = 16;
    std::array<std::uint8_t, 16> colours{};
};

PictureDac MakePictureDac(const PcxHeader& header);
PicturePalette MakePicturePalette();

}  // namespace vantrel
