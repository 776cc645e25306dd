// Outside commands run with their output kept: what they print, how they ended, and a time
// limit that ends them and what they started.
#include "platform/captured_command.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(CapturedCommand, OutputStatusAndTheFirstLineOfErrors) {
    struct Case {
        const char* command;
        std::string output;
        int exitStatus;
        std::string errorLine;
    } cases[] = {
        {"printf 'a,b\\n1,2\\n'", "a,b\n1,2\n", 0, ""},
        {"echo out; printf '\\n\\nfirst\\nsecond\\n' >&2; exit 3", "out\n", 3, "first"},
        {"cat", "", 0, ""},  // standard input is empty
        {"exec /nonexistent/program 2>/dev/null", "", 127, ""},
    };
    for (const Case& c : cases) {
        const platform::CapturedRun run = platform::RunCapturedCommand(c.command, 10s, 1 << 20);
        EXPECT_TRUE(run.started);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.output, c.output) << c.command;
        EXPECT_EQ(run.exitStatus, c.exitStatus) << c.command;
        EXPECT_EQ(run.errorLine, c.errorLine) << c.command;
    }
}

// A command that hangs, with a child of its own holding the output open, ends at the limit.
TEST(CapturedCommand, TheTimeLimitEndsTheCommandAndItsChildren) {
    const auto start = std::chrono::steady_clock::now();
    const platform::CapturedRun run =
        platform::RunCapturedCommand("echo partial; sleep 30 & sleep 30", 300ms, 1 << 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitStatus, -1);
}

TEST(CapturedCommand, TooMuchOutputEndsIt) {
    const platform::CapturedRun run = platform::RunCapturedCommand("yes", 10s, 1 << 16);
    EXPECT_TRUE(run.outputTooLarge);
    EXPECT_LE(run.output.size(), std::size_t{1} << 16);
}

}  // namespace
}  // namespace vantrel::test
