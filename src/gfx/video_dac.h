// The adapter's colour path: 16 palette registers pick one of 256 DAC registers, each holding
// 6-bit red, green and blue. Starts with the EGA colours, as the adapter does.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/indexed_image.h"

namespace vantrel::gfx {

struct Dac6 {
    std::uint8_t r = 0, g = 0, b = 0;  // 0..63
    friend bool operator==(const Dac6&, const Dac6&) = default;
};

class VideoDac {
  public:
    VideoDac() { reset(); }

    // EGA defaults: palette registers 0,1,2,3,4,5,20,7,56..63 and the first 64 DAC registers
    // holding the 64 EGA colours (bits 0-2 primary blue, green, red; bits 3-5 secondary).
    void reset();

    void setPaletteRegister(int index, std::uint8_t value) { regs_[index & 15] = value; }
    std::uint8_t paletteRegister(int index) const { return regs_[index & 15]; }
    void setDacRegister(int index, Dac6 value);  // components above 63 keep their low six bits
    Dac6 dacRegister(int index) const { return dac_[index & 255]; }

    // What colour number i (0..15) shows now, as 8-bit red, green and blue.
    Rgb colour(int i) const;
    Palette16 colours() const;

  private:
    std::array<std::uint8_t, 16> regs_{};
    std::array<Dac6, 256> dac_{};
};

}  // namespace vantrel::gfx
