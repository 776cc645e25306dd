// The questions put to the terminal when the program takes it, and its answers picked out of the
// input: whether it has left and right margins, and whether it repeats a line-drawing character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::ui::terminal {

class TerminalAnswers {
  public:
    // The bytes that ask. The repeat question writes "═" at the start of the second row, asks
    // for it twice more (REP) and then for the cursor's place: it must be sent before a frame,
    // which then clears the screen.
    static std::string questions();

    // Looks in a piece of input for the answers; an answer may be split between two pieces.
    void feed(std::string_view bytes);

    // Known once the terminal has answered; a terminal that does not know a question passes it
    // over and leaves its answer unknown.
    std::optional<bool> margins() const { return margins_; }
    std::optional<bool> repeats() const { return repeats_; }

  private:
    std::optional<bool> margins_;
    std::optional<bool> repeats_;
    std::string tail_;
};

}  // namespace vantrel::ui::terminal
