#include "ui_terminal/sgr.h"

#include <array>
#include <cstdlib>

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

// The xterm 256-colour palette: 16..231 a 6x6x6 cube over these levels, 232..255 greys
// from 8 to 238 in steps of 10.
constexpr int kCubeLevels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

constexpr Rgb xtermRgb(int n) {
    if (n >= 232) {
        auto g = static_cast<std::uint8_t>(8 + 10 * (n - 232));
        return {g, g, g};
    }
    int c = n - 16;
    return {static_cast<std::uint8_t>(kCubeLevels[c / 36]),
            static_cast<std::uint8_t>(kCubeLevels[(c / 6) % 6]),
            static_cast<std::uint8_t>(kCubeLevels[c % 6])};
}

constexpr int distance(Rgb a, Rgb b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Only 16..255 are searched: 0..15 are the terminal's own, often changed, colours.
constexpr int nearestXterm(Rgb c) {
    int best = 16;
    for (int n = 17; n < 256; ++n)
        if (distance(xtermRgb(n), c) < distance(xtermRgb(best), c)) best = n;
    return best;
}

constexpr auto kXterm256 = [] {
    std::array<int, 16> t{};
    for (int i = 0; i < 16; ++i) t[i] = nearestXterm(kEga[i]);
    return t;
}();
static_assert(kXterm256[7] == 248 && kXterm256[15] == 231 && kXterm256[8] == 240);

void appendNumber(std::string& out, int n) {
    out += std::to_string(n);
}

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
    if (mode == ColourMode::Xterm256) {
        out += background ? "48;5;" : "38;5;";
        appendNumber(out, kXterm256[colour & 0x0F]);
        return;
    }
    int hue = ansiHue(colour);
    int base = background ? ((colour & 8) ? 100 : 40) : ((colour & 8) ? 90 : 30);
    appendNumber(out, base + hue);
}

}  // namespace

int ansiHue(int pcColour) {
    return kPcToAnsi[pcColour & 7];
}

Rgb egaColour(int pcColour) {
    return kEga[pcColour & 0x0F];
}

int xterm256Colour(int pcColour) {
    return kXterm256[pcColour & 0x0F];
}

void appendSgr(std::string& out, int from, Attr to, ColourMode mode) {
    int fg = to & 0x0F;
    int bg = (to >> 4) & 0x0F;
    bool fgChanged = from < 0 || (from & 0x0F) != fg;
    bool bgChanged = from < 0 || ((from >> 4) & 0x0F) != bg;
    if (!fgChanged && !bgChanged) return;
    out += "\x1b[";
    if (fgChanged) appendColour(out, fg, false, mode);
    if (fgChanged && bgChanged) out.push_back(';');
    if (bgChanged) appendColour(out, bg, true, mode);
    out.push_back('m');
}

ColourMode colourModeFor(const ColourEnvironment& env) {
    if (env.colorterm == "truecolor" || env.colorterm == "24bit") return ColourMode::TrueColour;
    constexpr std::string_view k256 = "256color";
    const std::string_view term = env.term;
    if (term.ends_with(k256)) return ColourMode::Xterm256;
    // The terminal's own variable leaks into a tmux or screen session started in it; there
    // the multiplexer draws, and its TERM tells what it can do.
    bool inMultiplexer = env.multiplexer || term.starts_with("screen") || term.starts_with("tmux");
    if (env.knownTerminal256 && !inMultiplexer) return ColourMode::Xterm256;
    return ColourMode::Ansi16;
}

ColourMode colourModeFromEnvironment() {
    auto var = [](const char* name) -> std::string_view {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    ColourEnvironment env;
    env.colorterm = var("COLORTERM");
    env.term = var("TERM");
    env.knownTerminal256 = !var("XTERM_VERSION").empty() || !var("VTE_VERSION").empty() ||
                           !var("KONSOLE_VERSION").empty();
    env.multiplexer = !var("TMUX").empty() || !var("STY").empty();
    return colourModeFor(env);
}

}  // namespace vantrel::ui::terminal
