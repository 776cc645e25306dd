// Terminal colours of the PC attribute byte: the SGR parameters that select them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/screen_buffer.h"

namespace vantrel::ui::terminal {

// How exactly the terminal can show the EGA colours. The palettes need EGA's light grey
// (#AAAAAA) and white to differ; many terminals draw ANSI colour 7 as a near-white grey, so
// the 16 ANSI colours are only the last resort.
enum class ColourMode : std::uint8_t {
    Ansi16,     // the 16 ANSI colours (bright backgrounds as 100..107)
    Xterm256,   // the nearest of the 256 xterm colours (light grey 248, white 231)
    TrueColour  // the exact EGA colours as 24-bit RGB
};

// The ANSI colour number (0..7) of a PC colour's hue (PC order: blue = 1, red = 4).
int ansiHue(int pcColour);

struct Rgb {
    std::uint8_t r, g, b;
};
// The EGA default colour of a PC colour number 0..15.
Rgb egaColour(int pcColour);

// Appends an SGR sequence that changes the terminal's colours from `from` to `to`, sending
// only the half that changed; from < 0 means the terminal's colours are unknown.
void appendSgr(std::string& out, int from, Attr to, ColourMode mode);

// The xterm 256-colour number nearest to a PC colour number 0..15.
int xterm256Colour(int pcColour);

// What the environment says about the terminal's colours.
struct ColourEnvironment {
    std::string_view colorterm;  // COLORTERM
    std::string_view term;       // TERM
    // Set when a variable of a terminal known to have 256 colours is present: XTERM_VERSION
    // (xterm, even with TERM=xterm), VTE_VERSION (GNOME Terminal and its kin), KONSOLE_VERSION.
    bool knownTerminal256 = false;
    bool multiplexer = false;  // TMUX or STY: tmux or screen stands between us and the terminal
};

// The colour mode: truecolor or 24bit in COLORTERM gives TrueColour; a TERM ending in
// "256color" Xterm256; so does a terminal known to have 256 colours, unless a multiplexer
// (tmux, screen) sits between, whose TERM then decides; anything else Ansi16.
ColourMode colourModeFor(const ColourEnvironment& env);
// The same from the environment.
ColourMode colourModeFromEnvironment();

}  // namespace vantrel::ui::terminal
