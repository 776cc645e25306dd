// Terminal colours of the PC attribute byte: the SGR parameters that select them.
#pragma once

#include <cstdint>
#include <string>

#include "ui/screen_buffer.h"

namespace vantrel::ui::terminal {

enum class ColourMode : std::uint8_t {
    Ansi16,     // the 16 ANSI colours (bright backgrounds as 100..107)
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

// The colour mode the environment asks for (COLORTERM=truecolor or 24bit: TrueColour).
ColourMode colourModeFromEnvironment();

}  // namespace vantrel::ui::terminal
