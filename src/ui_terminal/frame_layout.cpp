#include "ui_terminal/frame_layout.h"

namespace vantrel::ui::terminal {

ScreenBuffer fitFrame(const ScreenBuffer& frame, int columns, int rows) {
    ScreenBuffer out(columns, rows);
    out.fill(Cell{' ', 0x07});
    for (int y = 0; y < rows && y < frame.height(); ++y)
        for (int x = 0; x < columns && x < frame.width(); ++x) out.at(x, y) = frame.at(x, y);
    return out;
}

}  // namespace vantrel::ui::terminal
