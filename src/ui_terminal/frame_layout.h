// What the terminal backend puts on the terminal for a frame: the frame fitted to the terminal's
// size (the toolkit may not have caught up with a resize yet).
#pragma once

#include "ui/screen_buffer.h"
#include "ui/size_guard.h"

namespace vantrel::ui::terminal {

// The frame cut or padded (with grey-on-black blanks) to columns x rows.
ScreenBuffer fitFrame(const ScreenBuffer& frame, int columns, int rows);

}  // namespace vantrel::ui::terminal
