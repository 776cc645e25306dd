/*
 * Makes the pictures and PCX files that the splash tests load, and gives them a second opinion on
 * what those files show. A generated picture is written as a binary PPM, turned into a PCX by
 * ppmtopcx, and read back through pcxtoppm and the PPM parser here, so a test can compare its own
 * decoding with netpbm's. Failures come back as an empty path or an empty optional rather than as
 * exceptions, and callers have to check them. Tests that need exact bytes skip netpbm and assemble
 * a file from a header and ready-coded data.
 */
#include "pcx_samples.h"

#include <cstdio>
#include <random>
#include <sstream>

#include "run_program.h"

namespace vantrel::test {

// Red and green together hold all four bits of i, so the sixteen colours are distinct. Levels are
// multiples of 85, from 0 to 255: i = 6 gives red 2, green 1, blue (6 + 1) & 3 = 3, that is 170,
// 85, 255.
const std::vector<gfx::Rgb>& SixteenColours() {
    static const std::vector<gfx::Rgb> colours = [] {
        std::vector<gfx::Rgb> c;
        for (int i = 0; i < 16; ++i) {
            auto level = [](int v) { return static_cast<std::uint8_t>(v * 85); };
            c.push_back({level(i & 3), level((i >> 2) & 3), level((i + (i >> 2)) & 3)});
        }
        return c;
    }();
    return colours;
}

// The three bands exercise different run lengths: blocks 90 pixels wide, diagonal stripes 3 wide,
// then noise. At 480 lines they start at 0, 160 and 320. The same seed gives the same picture.
RgbPicture SamplePicture(int width, int height, unsigned seed) {
    RgbPicture p{width, height, {}};
    p.pixels.resize(static_cast<std::size_t>(width) * height);
    std::mt19937 rng(seed);
    const auto& c = SixteenColours();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            gfx::Rgb v;
            if (y < height / 3) {
                v = c[(y / 7 + x / 90) % 16];
            } else if (y < 2 * height / 3) {
                v = c[(x / 3 + y) % 16];
            } else {
                v = c[rng() % 16];
            }
            p.pixels[static_cast<std::size_t>(y) * width + x] = v;
        }
    }
    return p;
}

std::string EncodePpm(const RgbPicture& picture) {
    std::string out =
        "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    for (const auto& c : picture.pixels) {
        out.push_back(static_cast<char>(c.r));
        out.push_back(static_cast<char>(c.g));
        out.push_back(static_cast<char>(c.b));
    }
    return out;
}

// Bytes after the pixels are allowed; `used`, if given, receives the offset just past them, and is
// left alone on failure.
std::optional<RgbPicture> DecodePpm(const std::string& bytes, std::size_t* used) {
    std::size_t pos = 0;
    auto token = [&]() -> std::string {
        while (pos < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[pos]))) ++pos;
        std::size_t start = pos;
        while (pos < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[pos]))) ++pos;
        return bytes.substr(start, pos - start);
    };
    if (token() != "P6") return std::nullopt;
    RgbPicture p;
    // std::stoi throws on a missing or non-numeric size, which is turned into an empty result.
    try {
        p.width = std::stoi(token());
        p.height = std::stoi(token());
        if (token() != "255") return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
    ++pos;  // the single white-space character before the pixels
    const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
    // Checked before the pixels are allocated or read: a 2x2 picture needs 12 bytes after the
    // header.
    if (bytes.size() < pos + 3 * n) return std::nullopt;
    p.pixels.resize(n);
    for (std::size_t i = 0; i < n; ++i, pos += 3) {
        p.pixels[i] = {static_cast<std::uint8_t>(bytes[pos]),
                       static_cast<std::uint8_t>(bytes[pos + 1]),
                       static_cast<std::uint8_t>(bytes[pos + 2])};
    }
    if (used != nullptr) *used = pos;
    return p;
}

// The static runs the shell check once per process; both programs must be found.
bool HaveNetpbm() {
    static const bool have =
        Shell("command -v ppmtopcx >/dev/null 2>&1 && command -v pcxtoppm >/dev/null 2>&1");
    return have;
}

std::string MakePcxWithNetpbm(const TempDir& dir, const std::string& name,
                              const RgbPicture& picture) {
    const std::string ppm = dir.write(name + ".ppm", EncodePpm(picture));
    const std::string pcx = dir.prefix() + name;
    if (!Shell("ppmtopcx -quiet -planes=4 '" + ppm + "' > '" + pcx + "' 2>/dev/null")) return "";
    return pcx;
}

std::optional<RgbPicture> DecodeWithNetpbm(const std::string& pcxPath) {
    std::FILE* pipe = popen(("pcxtoppm -quiet '" + pcxPath + "' 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) bytes.append(buffer, n);
    // The exit status is known only here, so output from a failed run is dropped even if it looks
    // complete.
    if (pclose(pipe) != 0) return std::nullopt;
    return DecodePpm(bytes);
}

// Bytes not set stay zero, including palette entries beyond those given; more than 48 palette
// bytes are ignored. The data is appended as it is, so it must already be run-length coded.
std::string PcxFile(std::uint8_t bytesPerLine, const std::vector<std::uint8_t>& palette,
                    const std::vector<std::uint8_t>& data) {
    std::string file(128, '\0');
    file[0] = 0x0A;
    file[1] = 5;
    file[2] = 1;
    file[3] = 1;
    for (std::size_t i = 0; i < palette.size() && i < 48; ++i)
        file[16 + i] = static_cast<char>(palette[i]);
    file[65] = 4;
    file[66] = static_cast<char>(bytesPerLine);
    file.append(data.begin(), data.end());
    return file;
}

}  // namespace vantrel::test
