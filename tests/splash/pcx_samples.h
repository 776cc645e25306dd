// Pictures for the viewer's tests: true-colour pictures of at most 16 colours, PPM text,
// PCX files made and read back by netpbm, and hand-made PCX files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gfx/indexed_image.h"
#include "support/temp_dir.h"

namespace vantrel::test {

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<gfx::Rgb> pixels;  // row-major
    const gfx::Rgb& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

// Colours that come through the six-bit DAC unchanged (each component 0, 85, 170 or 255).
const std::vector<gfx::Rgb>& SixteenColours();

// Bands of solid colour (long runs), a striped part, and noise (no runs), in 16 colours.
RgbPicture SamplePicture(int width, int height, unsigned seed);

std::string EncodePpm(const RgbPicture& picture);
std::optional<RgbPicture> DecodePpm(const std::string& bytes, std::size_t* used = nullptr);

bool HaveNetpbm();
// Writes `picture` as <name>.ppm and converts it with ppmtopcx to a 4-plane PCX; its path.
std::string MakePcxWithNetpbm(const TempDir& dir, const std::string& name,
                              const RgbPicture& picture);
// netpbm's own reading of a PCX file.
std::optional<RgbPicture> DecodeWithNetpbm(const std::string& pcxPath);

// A PCX file with the given palette bytes (16 x RGB), bytes per line and encoded data.
std::string PcxFile(std::uint8_t bytesPerLine, const std::vector<std::uint8_t>& palette,
                    const std::vector<std::uint8_t>& data);

}  // namespace vantrel::test
