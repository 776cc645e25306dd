// The answers to the questions put to the terminal at start, picked out of its input: whole, cut
// between two reads, among keys, and left unknown when the terminal passes a question over.
#include "ui_terminal/terminal_answers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrel::ui::terminal {
namespace {

TEST(TerminalAnswers, QuestionsAskForMarginsAndForARepeatedLineCharacter) {
    const std::string q = TerminalAnswers::questions();
    EXPECT_NE(q.find("\x1b[?69$p"), std::string::npos);
    // The line character in the first column of row 2, REP twice, then the cursor's place.
    EXPECT_NE(q.find("\x1b[2H\xe2\x95\x90\x1b[2b\x1b[6n"), std::string::npos);
}

TEST(TerminalAnswers, AnswersAreFoundWholeSplitAndAmongKeys) {
    struct Case {
        std::vector<std::string> pieces;
        std::optional<bool> margins, repeats;
    } cases[] = {
        {{"\x1b[?69;2$y\x1b[2;4R"}, true, true},  // xterm
        {{"\x1b[?69;1$y"}, true, std::nullopt},
        {{"\x1b[?69;0$y", "\x1b[2;2R"}, false, false},    // tmux: no margins, ASCII repeats only
        {{"\x1b[2;2R"}, std::nullopt, false},             // no answer about margins
        {{"\x1b[?69;", "2$y\x1b[2", ";4R"}, true, true},  // cut between reads
        {{"a\x1b[A", "\x1b[2;4Rb", "x\x1b[?69;0$yq"}, false, true},
        {{"abc", "\x1b[1;2R"}, std::nullopt, std::nullopt},  // Shift+F3 is no answer
        {{}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        TerminalAnswers answers;
        std::string all;
        for (const std::string& piece : c.pieces) {
            answers.feed(piece);
            all += piece;
        }
        EXPECT_EQ(answers.margins(), c.margins) << testing::PrintToString(all);
        EXPECT_EQ(answers.repeats(), c.repeats) << testing::PrintToString(all);
    }
}

// The first answer holds: input that later looks like another answer changes nothing.
TEST(TerminalAnswers, TheFirstAnswerHolds) {
    TerminalAnswers answers;
    answers.feed("\x1b[?69;2$y\x1b[2;4R");
    answers.feed("\x1b[?69;0$y\x1b[2;2R");
    EXPECT_EQ(answers.margins(), true);
    EXPECT_EQ(answers.repeats(), true);
}

}  // namespace
}  // namespace vantrel::ui::terminal
