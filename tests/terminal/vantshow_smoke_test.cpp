// vantshow in tmux: the picture stays on the terminal, and what the shell writes next starts on
// a line of its own below it, with the cursor shown and the colours given back; a missing
// picture's message stays on the cleared screen with the shell below it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "terminal/tmux_session.h"

namespace vantrel::test {
namespace {

const std::string kVantshow = std::string(VANTREL_BUILD_DIR) + "/vantshow";

TEST(VantshowSmoke, TheShellGoesOnAtTheStartOfALineBelowThePicture) {
    if (!TmuxSession::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    struct stat st;
    if (::stat(kVantshow.c_str(), &st) != 0) GTEST_SKIP() << kVantshow << " was not built";
    TempDir dir;
    writeFileBytes(dir.prefix() + "PIC.PCX", std::string(128, '\0'));  // a black picture
    TmuxSession tmux{80, 25};
    ASSERT_TRUE(tmux.start("VANTREL_GRAPHICS=symbols VANTSHOW_TOKEN=t " + kVantshow +
                               " PIC t; echo EXIT=$?; exec sleep 30",
                           dir.path().string()));
    ASSERT_TRUE(tmux.waitFor("EXIT=0", 10000)) << tmux.describe();
    std::istringstream rows(tmux.capture());
    bool atLineStart = false;
    for (std::string row; std::getline(rows, row);) {
        if (row.find("EXIT=0") != std::string::npos) atLineStart = row.rfind("EXIT=0", 0) == 0;
    }
    EXPECT_TRUE(atLineStart) << tmux.describe();
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");
}

// Inside tmux the probe asks tmux and, through its passthrough, the terminal around it; when no
// answer says more than tmux's own (no sixels in this tmux, and no terminal attached to pass
// to), the picture comes as symbols.
TEST(VantshowSmoke, InsideTmuxWithoutAnAnswerThePictureIsSymbols) {
    if (!TmuxSession::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    struct stat st;
    if (::stat(kVantshow.c_str(), &st) != 0) GTEST_SKIP() << kVantshow << " was not built";
    TempDir dir;
    writeFileBytes(dir.prefix() + "PIC.PCX", std::string(128, '\0'));
    TmuxSession tmux{80, 25};
    const std::string bytes = dir.prefix() + "bytes";
    ASSERT_TRUE(
        tmux.start("while [ ! -e go ]; do sleep 0.02; done; tmux set -p allow-passthrough "
                   "on 2>/dev/null; VANTSHOW_TOKEN=t " +
                       kVantshow + " PIC t; echo EXIT=$?; exec sleep 30",
                   dir.path().string()));
    ASSERT_TRUE(tmux.pipeOutput(bytes));
    dir.write("go", "");
    ASSERT_TRUE(tmux.waitFor("EXIT=0", 10000)) << tmux.describe();
    const std::string out = readFileBytes(bytes);
    const std::size_t probe = out.find("\x1b[c\x1bPtmux;\x1b\x1b_Gi=31,");
    ASSERT_NE(probe, std::string::npos) << testing::PrintToString(out.substr(0, 200));
    EXPECT_EQ(out.find("\x1bP0;1;0q"), std::string::npos) << "no sixels";
    EXPECT_EQ(out.find("a=T,"), std::string::npos) << "no kitty image";
    EXPECT_NE(out.find("\x1b[2J", probe), std::string::npos) << "a symbol frame was drawn";
}

TEST(VantshowSmoke, TheMissingFileMessageStaysOnTheScreenAboveTheShell) {
    if (!TmuxSession::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    struct stat st;
    if (::stat(kVantshow.c_str(), &st) != 0) GTEST_SKIP() << kVantshow << " was not built";
    TempDir dir;
    TmuxSession tmux{80, 25};
    ASSERT_TRUE(tmux.start("VANTREL_GRAPHICS=symbols VANTSHOW_TOKEN=t " + kVantshow +
                               " TITLE t; echo EXIT=$?; exec sleep 30",
                           dir.path().string()));
    ASSERT_TRUE(tmux.waitFor("EXIT=0", 10000)) << tmux.describe();
    std::istringstream rows(tmux.capture());
    std::string first, second;
    std::getline(rows, first);
    std::getline(rows, second);
    EXPECT_TRUE(first.starts_with("File ")) << tmux.describe();
    EXPECT_NE(first.find("TITLE.PCX not found."), std::string::npos) << tmux.describe();
    EXPECT_TRUE(second.starts_with("EXIT=0")) << tmux.describe();
}

}  // namespace
}  // namespace vantrel::test
