// Where the tmux pane the program runs in lies inside the terminal around tmux: what a picture
// passed through tmux needs, since that terminal places it by its own cells, not the pane's.
#pragma once

#include <string_view>

namespace vantrel::gfx {

struct CellOrigin {
    int column = 0;
    int row = 0;
    bool operator==(const CellOrigin&) const = default;
};

// The origin from tmux's answer to "#{pane_left} #{pane_top} #{status} #{status-position}":
// the pane's place in the window, moved down by the status lines when they are at the top.
// Text that is not of that shape gives 0, 0.
CellOrigin paneOriginFromFormat(std::string_view text);

// Asks tmux (display-message for $TMUX_PANE); 0, 0 when it cannot be asked.
CellOrigin tmuxPaneOrigin();

}  // namespace vantrel::gfx
