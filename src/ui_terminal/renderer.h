// Turns frames of cells into the bytes that bring a terminal from what it shows to the new frame.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ui/screen_buffer.h"
#include "ui_terminal/sgr.h"

namespace vantrel::ui::terminal {

// Knows what the terminal shows (cells, colours, cursor position and shape) and sends only the
// difference. Rows that moved up or down together (a list scrolled by a line) are moved by the
// terminal itself, inside a scroll region (DECSTBM with index or reverse index, which every
// VT100-like terminal has), when that sends fewer bytes; the rest is then written over them. It
// never touches a terminal itself: render() returns the bytes, which the caller writes in one
// piece. The terminal is expected to have automatic wrap switched off.
class Renderer {
  public:
    explicit Renderer(ColourMode mode = ColourMode::Ansi16) : mode_(mode) {}

    // Bytes that show `screen` with `cursor`; empty when nothing changed. Afterwards the
    // renderer takes `screen` as shown. A frame of another size than the last repaints whole.
    std::string render(const ScreenBuffer& screen, const CursorState& cursor);

    // What the terminal shows is unknown (after a shell, a picture, a resize): the next render
    // clears the screen and writes every cell.
    void invalidate();

    ColourMode colourMode() const { return mode_; }

    // The terminal has left and right margins (DECLRMM, as xterm does, found by asking it): a
    // scroll then moves only the columns that moved, not what stands beside them.
    void setLeftRightMargins(bool available) { margins_ = available; }

    // The terminal erases in the current background colour (as xterm, tmux, VTE, kitty and the
    // Linux console do): runs of blanks are then erased (ECH) rather than written. GNU screen
    // erases in the default colours unless told otherwise.
    void setBackgroundErase(bool available) { backgroundErase_ = available; }

    // The terminal repeats the character before REP (CSI n b), as found by asking it (tmux
    // repeats only ASCII characters, so it is asked with a line-drawing one): runs of like
    // cells are then sent as one character and a count.
    void setRepeat(bool available) { repeat_ = available; }

  private:
    std::string movement(int x, int y) const;
    void moveTo(std::string& out, int x, int y);
    std::size_t writtenSize(const Cell* cells, int count, int& attr) const;
    void putCell(std::string& out, int x, int y, const Cell& cell, int width);
    void repaintAll(std::string& out, const ScreenBuffer& screen);
    void sendChanges(std::string& out, const ScreenBuffer& screen);
    // Erases the run of like blanks that starts at (x, y) with ECH when that is shorter than
    // writing them; how many cells it erased, 0 when it did not.
    int erasedRun(std::string& out, const ScreenBuffer& screen, int x, int y);
    // Writes the run of like cells that starts at (x, y) as one character and REP when that is
    // shorter; how many cells it wrote, 0 when it did not.
    int repeatedRun(std::string& out, const ScreenBuffer& screen, int x, int y);
    void placeCursor(std::string& out, const ScreenBuffer& screen, const CursorState& cursor);
    // The rows top..bottom moved by `shift` rows (up when positive) in the terminal and in
    // shown_; the rows left empty are marked as unlike anything, so that they are written.
    void scrollRows(std::string& out, const ScreenBuffer& screen, int top, int bottom, int shift,
                    int left = 0, int right = -1);
    std::pair<int, int> scrolledColumns(const ScreenBuffer& screen, int top, int bottom,
                                        int shift) const;
    // sendChanges, after a scroll of the rows that moved together when that is shorter.
    void sendChangesScrolling(std::string& out, const ScreenBuffer& screen);

    ColourMode mode_;
    bool margins_ = false;
    bool backgroundErase_ = true;
    bool repeat_ = false;
    ScreenBuffer shown_;
    bool valid_ = false;
    int attr_ = -1;  // colours the terminal is set to, -1 unknown
    int curX_ = -1;  // where the terminal's cursor is, -1 unknown
    int curY_ = -1;
    int visible_ = -1;                         // cursor visible 1, hidden 0, unknown -1
    CursorShape shape_ = CursorShape::Hidden;  // last shape sent; Hidden: none sent yet
};

// Whether the terminal erases in the current background colour: not under GNU screen (inside it,
// or a TERM of "screen..." outside tmux), which erases in the default colours unless its bce
// setting is on.
bool backgroundEraseFor(std::string_view term, bool insideTmux, bool insideScreen);
// The same from the environment (TERM, TMUX, STY).
bool backgroundEraseFromEnvironment();

}  // namespace vantrel::ui::terminal
