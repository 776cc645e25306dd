/*
 * Resolves a colour number through its palette register to a DAC register, then widens the six-bit
 * levels to eight bits. Indexes are masked on the way in, so lookups stay inside both arrays.
 */
#include "gfx/video_dac.h"

namespace vantrel::gfx {

namespace {
constexpr std::uint8_t kEgaRegisters[16] = {0,  1,  2,  3,  4,  5,  20, 7,
                                            56, 57, 58, 59, 60, 61, 62, 63};

// Six-bit DAC level to eight bits, so that 63 gives 255.
std::uint8_t expand(std::uint8_t v) {
    // Adding 31, half the divisor, rounds to nearest: 21 gives 85 and 42 gives 170.
    return static_cast<std::uint8_t>((v * 255 + 31) / 63);
}

// A primary bit adds 42 and a secondary bit 21, together the full 63. Number 20 (bits 2 and 4)
// gives red 42, green 21, blue 0: brown.
Dac6 egaColour(int n) {
    auto level = [n](int primaryBit, int secondaryBit) {
        return static_cast<std::uint8_t>(((n >> primaryBit) & 1) * 42 +
                                         ((n >> secondaryBit) & 1) * 21);
    };
    return {level(2, 5), level(1, 4), level(0, 3)};
}
}  // namespace

void VideoDac::reset() {
    for (int i = 0; i < 16; ++i) regs_[i] = kEgaRegisters[i];
    for (int i = 0; i < 256; ++i) dac_[i] = i < 64 ? egaColour(i) : Dac6{};
}

void VideoDac::setDacRegister(int index, Dac6 value) {
    dac_[index & 255] = {static_cast<std::uint8_t>(value.r & 63),
                         static_cast<std::uint8_t>(value.g & 63),
                         static_cast<std::uint8_t>(value.b & 63)};
}

Rgb VideoDac::colour(int i) const {
    Dac6 d = dac_[regs_[i & 15]];
    return {expand(d.r), expand(d.g), expand(d.b)};
}

Palette16 VideoDac::colours() const {
    Palette16 p;
    for (int i = 0; i < 16; ++i) p[i] = colour(i);
    return p;
}

}  // namespace vantrel::gfx
