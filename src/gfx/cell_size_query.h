// Asking the terminal how many pixels a character cell has, for terminals whose window size
// (TIOCGWINSZ) leaves the pixels out, as many do over ssh: the cell size report (CSI 16 t),
// else the text area's size in pixels (CSI 14 t) shared among the cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gfx/terminal_link.h"

namespace vantrel::gfx {

struct CellPixels {
    int width = 0, height = 0;
    bool operator==(const CellPixels&) const = default;
};

// CSI 16 t, CSI 14 t, then the primary device attributes (CSI c), which every terminal answers
// last, so that the wait ends as soon as the answers are in.
std::string cellSizeQuery();
// The cell size in what the terminal answered: "CSI 6 ; height ; width t", else "CSI 4 ; height
// ; width t" divided by the cells of `size`; nothing when neither came or the numbers are not
// those of a cell (1 to 1000 pixels a side).
std::optional<CellPixels> parseCellSizeAnswer(std::string_view bytes, const TerminalSize& size);
// Asks through `link`, waiting at most kProbeTimeoutMs.
std::optional<CellPixels> askCellPixels(TerminalLink& link);

}  // namespace vantrel::gfx
