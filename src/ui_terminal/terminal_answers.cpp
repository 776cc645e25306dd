#include "ui_terminal/terminal_answers.h"

namespace vantrel::ui::terminal {

namespace {

// DECRQM for mode 69 (DECLRMM): answered "CSI ? 69 ; Ps $ y", Ps 1 or 2 when the terminal has it.
constexpr std::string_view kAskForMargins = "\x1b[?69$p";
// "═" in the first column of row 2, REP of it twice, then the cursor position report (DSR 6):
// a terminal that repeats it answers column 4. tmux repeats only plain ASCII characters, so the
// question is asked with the kind of character the renderer repeats most.
constexpr std::string_view kAskForRepeat = "\x1b[2H\xe2\x95\x90\x1b[2b\x1b[6n";
constexpr std::string_view kRepeated = "\x1b[2;4R";
constexpr std::string_view kNotRepeated = "\x1b[2;2R";
// The longest answer looked for; this much of a piece is kept for the next one.
constexpr std::size_t kLongestAnswer = 10;

}  // namespace

std::string TerminalAnswers::questions() {
    return std::string(kAskForMargins) + std::string(kAskForRepeat);
}

void TerminalAnswers::feed(std::string_view bytes) {
    if ((margins_ && repeats_) || bytes.empty()) return;
    const std::string seen = tail_ + std::string(bytes);
    auto has = [&seen](std::string_view answer) { return seen.find(answer) != std::string::npos; };
    if (!margins_) {
        if (has("\x1b[?69;1$y") || has("\x1b[?69;2$y"))
            margins_ = true;
        else if (has("\x1b[?69;0$y"))
            margins_ = false;
    }
    if (!repeats_) {
        if (has(kRepeated))
            repeats_ = true;
        else if (has(kNotRepeated))
            repeats_ = false;
    }
    tail_ = seen.substr(seen.size() > kLongestAnswer ? seen.size() - kLongestAnswer : 0);
}

}  // namespace vantrel::ui::terminal
