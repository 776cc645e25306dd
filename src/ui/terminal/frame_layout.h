// What the terminal backend puts on the terminal for a frame: the frame fitted to the terminal's
// size, or, on a terminal too small for the desktop, a notice asking for a larger one.
#pragma once

#include "ui/screen_buffer.h"

namespace vantrel::ui::terminal {

constexpr int kMinColumns = 80;
constexpr int kMinRows = 25;

constexpr bool terminalTooSmall(int columns, int rows) {
    return columns < kMinColumns || rows < kMinRows;
}

// The frame cut or padded (with grey-on-black blanks) to columns x rows.
ScreenBuffer fitFrame(const ScreenBuffer& frame, int columns, int rows);

// A columns x rows screen that says "Please enlarge the terminal to at least 80 x 25" and how
// large the terminal is now, centred and wrapped at word breaks where the screen is narrow.
ScreenBuffer makeSizeNotice(int columns, int rows);

}  // namespace vantrel::ui::terminal
