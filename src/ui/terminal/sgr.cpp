#include "ui/terminal/sgr.h"

#include <cstdlib>
#include <cstring>

namespace vantrel::ui::terminal {

namespace {

// PC hue order black, blue, green, cyan, red, magenta, brown, grey against ANSI's
// black, red, green, yellow, blue, magenta, cyan, white.
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr Rgb kEga[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

void appendNumber(std::string& out, int n) { out += std::to_string(n); }

void appendColour(std::string& out, int colour, bool background, ColourMode mode) {
    if (mode == ColourMode::TrueColour) {
        Rgb c = kEga[colour & 0x0F];
        out += background ? "48;2;" : "38;2;";
        appendNumber(out, c.r);
        out.push_back(';');
        appendNumber(out, c.g);
        out.push_back(';');
        appendNumber(out, c.b);
        return;
    }
    int hue = ansiHue(colour);
    int base = background ? ((colour & 8) ? 100 : 40) : ((colour & 8) ? 90 : 30);
    appendNumber(out, base + hue);
}

}  // namespace

int ansiHue(int pcColour) { return kPcToAnsi[pcColour & 7]; }

Rgb egaColour(int pcColour) { return kEga[pcColour & 0x0F]; }

void appendSgr(std::string& out, int from, Attr to, ColourMode mode) {
    int fg = to & 0x0F;
    int bg = (to >> 4) & 0x0F;
    // The sign is tested first because -1 masked to a nibble is 15 and would pass for white. In
    // Ansi16, going from 0x07 to 0x17 sends only 44, while from -1 it sends 37;44.
    bool fgChanged = from < 0 || (from & 0x0F) != fg;
    bool bgChanged = from < 0 || ((from >> 4) & 0x0F) != bg;
    if (!fgChanged && !bgChanged) return;
    out += "\x1b[";
    if (fgChanged) appendColour(out, fg, false, mode);
    if (fgChanged && bgChanged) out.push_back(';');
    if (bgChanged) appendColour(out, bg, true, mode);
    out.push_back('m');
}

ColourMode colourModeFromEnvironment() {
    const char* ct = std::getenv("COLORTERM");
    if (ct && (std::strcmp(ct, "truecolor") == 0 || std::strcmp(ct, "24bit") == 0))
        return ColourMode::TrueColour;
    return ColourMode::Ansi16;
}

}  // namespace vantrel::ui::terminal
