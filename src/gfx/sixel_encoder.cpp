// Sixel encoding: bands of six rows, one run-length coded line per colour present in the band.
#include "gfx/sixel_encoder.h"

#include <array>
#include <vector>

namespace vantrel::gfx {

namespace {

void appendNumber(std::string& out, int v) {
    out += std::to_string(v);
}

// Sixel colour levels are percentages.
int percent(std::uint8_t v) {
    // Adding 127 before the division rounds to the nearest percentage: 170 gives 67 and 85 gives
    // 33.
    return (v * 100 + 127) / 255;
}

void appendRun(std::string& out, char c, int count) {
    // A repeat takes at least three characters, so it only becomes shorter than the plain text
    // from four on.
    if (count >= 4) {
        out += '!';
        appendNumber(out, count);
        out += c;
    } else {
        out.append(static_cast<std::size_t>(count), c);
    }
}

}  // namespace

std::string encodeSixel(const IndexedImage& image) {
    std::string out;
    if (image.width <= 0 || image.height <= 0) return out;
    const int w = image.width, h = image.height;
    out.reserve(static_cast<std::size_t>(w) * h / 8 + 256);
    // Parameter 2 = 1: pixels not painted stay as they are (every pixel is painted here).
    out += "\x1bP0;1;0q\"1;1;";
    appendNumber(out, w);
    out += ';';
    appendNumber(out, h);

    // Only colours that occur in the picture get a register definition.
    std::array<bool, 16> used{};
    for (std::uint8_t p : image.pixels) used[p & 15] = true;
    for (int c = 0; c < 16; ++c) {
        if (!used[c]) continue;
        out += '#';
        appendNumber(out, c);
        out += ";2;";
        appendNumber(out, percent(image.colours[c].r));
        out += ';';
        appendNumber(out, percent(image.colours[c].g));
        out += ';';
        appendNumber(out, percent(image.colours[c].b));
    }

    // One line of w column patterns per colour number, reused for each band and therefore cleared
    // at its start.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(16) * w);
    for (int top = 0; top < h; top += 6) {
        std::fill(bits.begin(), bits.end(), 0);
        std::array<bool, 16> inBand{};
        // The last band may be shorter: a height of 20 has bands at 0, 6, 12 and 18, the last with
        // two rows.
        int rows = std::min(6, h - top);
        for (int r = 0; r < rows; ++r) {
            const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(top + r) * w];
            for (int x = 0; x < w; ++x) {
                int c = row[x] & 15;
                // Bit 0 is the band's top row.
                bits[static_cast<std::size_t>(c) * w + x] |= static_cast<std::uint8_t>(1 << r);
                inBand[c] = true;
            }
        }
        bool first = true;
        for (int c = 0; c < 16; ++c) {
            if (!inBand[c]) continue;
            if (!first) out += '$';  // back to the band's start for the next colour
            first = false;
            out += '#';
            appendNumber(out, c);
            const std::uint8_t* line = &bits[static_cast<std::size_t>(c) * w];
            // Empty columns at the right end are dropped. Those further left must be written,
            // because each character also moves the position on by one column.
            int end = w;
            while (end > 0 && line[end - 1] == 0) --end;
            int x = 0;
            while (x < end) {
                int run = 1;
                while (x + run < end && line[x + run] == line[x]) ++run;
                // Patterns 0 to 63 map to the characters from ? to ~. A column with rows 0 and 2
                // set has pattern 5 and becomes D.
                appendRun(out, static_cast<char>(63 + line[x]), run);
                x += run;
            }
        }
        // Moves to the next band; the last one has none after it.
        if (top + 6 < h) out += '-';
    }
    out += "\x1b\\";
    return out;
}

}  // namespace vantrel::gfx
