// vantrel itself in tmux at 80 x 25: the first start, the menu line's five pull-downs and the
// status line's four keys, menus opened by F10 and Alt+S, help on F1, the Dos Shell and back,
// the mouse on the menu and status lines (left button only), and Alt+X ending the program
// with exit code 0 and the terminal as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "terminal/tmux_session.h"

namespace vantrel::test {
namespace {

const std::string kVantrel = std::string(VANTREL_BUILD_DIR) + "/vantrel";

// Runs vantrel between two snapshots of the terminal settings, then says whether they match
// and how it ended, and keeps the pane alive so that its state can be read.
std::string wrapped(const std::string& program) {
    return "s1=$(stty -g); printf 'before\\n'; " + program +
           "; s=$?; s2=$(stty -g); "
           "if [ \"$s1\" = \"$s2\" ]; then echo TTY-SAME; else echo TTY-CHANGED; fi; "
           "echo EXIT=$s; exec sleep 30";
}

const std::string kMenuLine = "  \u2261  Stocks  Reports  Charts  Auto-Entry";
const std::string kStatusLine = " F10 Menu  F1 Help  Alt-F3 Close  Alt-X Exit";
const std::string kSystemMenuBox = "\u2502 About               \u2502";
const std::string kStocksMenuBox = "\u2502 Add Stock              Alt-A \u2502";
const std::string kHelpTitle = "\u2550 Help \u2550";

class VantrelSmoke : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
        struct stat st;
        if (::stat(kVantrel.c_str(), &st) != 0) GTEST_SKIP() << kVantrel << " was not built";
    }

    void send(const std::string& key) { ASSERT_TRUE(tmux.sendKeys({key})) << key; }

    // Starts vantrel in an empty directory and goes through the first start with the
    // defaults: a data directory DATA beside startup.dat holding the sample database.
    void startFresh() {
        ASSERT_TRUE(
            tmux.start(wrapped("env -u COMSPEC SHELL=/bin/sh " + kVantrel), dir.path().string()));
        ASSERT_TRUE(tmux.waitFor("create it?")) << tmux.describe();
        send("y");
        ASSERT_TRUE(tmux.waitFor("DESTROY")) << tmux.describe();
        send("y");
        ASSERT_TRUE(tmux.waitFor("Set Start-up Details")) << tmux.describe();
        send("Escape");  // the defaults
        ASSERT_TRUE(tmux.waitForGone("Set Start-up Details")) << tmux.describe();
        ASSERT_TRUE(tmux.waitUntil([&] { return dir.exists("startup.dat"); }));
        // The closing box says where the settings are kept.
        ASSERT_TRUE(tmux.waitFor("To use this database from any folder,")) << tmux.describe();
        send("Enter");
        ASSERT_TRUE(tmux.waitForGone("To use this database")) << tmux.describe();
    }

    void expectEndedAndRestored() {
        EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
        EXPECT_TRUE(tmux.waitFor("TTY-SAME")) << tmux.describe();
        EXPECT_EQ(tmux.format("#{alternate_on}"), "0") << tmux.describe();
        EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");
        EXPECT_EQ(tmux.format("#{mouse_any_flag}"), "0");
        EXPECT_EQ(tmux.format("#{mouse_sgr_flag}"), "0");
        EXPECT_NE(tmux.capture().find("before"), std::string::npos) << tmux.describe();
    }

    TempDir dir;
    TmuxSession tmux{80, 25};
};

TEST_F(VantrelSmoke, MenusStatusKeysHelpAndAltXEndWithTheTerminalRestored) {
    startFresh();
    std::string screen = tmux.capture();
    EXPECT_EQ(screen.rfind(kMenuLine, 0), 0u) << screen;
    EXPECT_NE(screen.find(kStatusLine), std::string::npos) << screen;
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "DATA" / "stock.idx"));

    send("F10");  // the first title lit
    send("Down");
    EXPECT_TRUE(tmux.waitFor(kSystemMenuBox)) << tmux.describe();
    EXPECT_NE(tmux.capture().find("\u2502 Colors        Alt-O \u2502"), std::string::npos)
        << "no startup.dat at start: the United States spelling";
    send("Escape");
    send("Escape");
    EXPECT_TRUE(tmux.waitForGone(kSystemMenuBox)) << tmux.describe();

    send("M-s");
    EXPECT_TRUE(tmux.waitFor(kStocksMenuBox)) << tmux.describe();
    send("Down");
    send("F1");  // help for the highlighted "Delete Stock"
    EXPECT_TRUE(tmux.waitFor("Delete Stock (Alt-D)")) << tmux.describe();
    EXPECT_NE(tmux.capture().find(kHelpTitle), std::string::npos) << tmux.describe();
    send("Escape");
    EXPECT_TRUE(tmux.waitForGone(kHelpTitle)) << tmux.describe();
    send("Escape");
    send("Escape");
    EXPECT_TRUE(tmux.waitForGone(kStocksMenuBox)) << tmux.describe();

    send("F1");  // no menu open: the general topic
    EXPECT_TRUE(tmux.waitFor("Your stock-market records")) << tmux.describe();
    send("Escape");
    EXPECT_TRUE(tmux.waitForGone(kHelpTitle)) << tmux.describe();

    send("M-x");
    expectEndedAndRestored();
}

// SGR mouse reports as the terminal sends them: a click is a press and a release at one cell
// (1-based column and row); button 0 is the left, 1 the middle, 2 the right one.
std::string click(int button, int column, int row) {
    const std::string at =
        std::to_string(button) + ";" + std::to_string(column) + ";" + std::to_string(row);
    return "\x1b[<" + at + "M" + "\x1b[<" + at + "m";
}

TEST_F(VantrelSmoke, MouseOnTheMenuAndStatusLinesOnlyTheLeftButtonWorks) {
    startFresh();
    ASSERT_TRUE(tmux.sendText(click(2, 40, 25)));  // right button on "Alt-X Exit"
    ASSERT_TRUE(tmux.sendText(click(1, 3, 1)));    // middle button on the system menu's title
    ASSERT_TRUE(tmux.sendText(click(2, 3, 1)));    // right button on it
    ASSERT_TRUE(tmux.sendText(click(0, 13, 25)));  // left button on "F1 Help"
    EXPECT_TRUE(tmux.waitFor("Your stock-market records")) << tmux.describe();
    std::string screen = tmux.capture();
    EXPECT_EQ(screen.find(kSystemMenuBox), std::string::npos) << screen;
    EXPECT_EQ(screen.find("EXIT="), std::string::npos) << screen;
    send("Escape");
    EXPECT_TRUE(tmux.waitForGone(kHelpTitle)) << tmux.describe();

    ASSERT_TRUE(tmux.sendText(click(0, 3, 1)));  // left button on the system menu's title
    EXPECT_TRUE(tmux.waitFor(kSystemMenuBox)) << tmux.describe();
    send("Escape");
    send("Escape");
    EXPECT_TRUE(tmux.waitForGone(kSystemMenuBox)) << tmux.describe();

    ASSERT_TRUE(tmux.sendText(click(0, 40, 25)));  // left button on "Alt-X Exit"
    expectEndedAndRestored();
}

// Asked to (VANTREL_MOUSE=off, -m, --no-mouse), the program sends no mouse-mode sequence, so
// that the terminal's own selection and paste go on working; otherwise it takes the mouse.
TEST_F(VantrelSmoke, TheMouseIsLeftToTheTerminalWhenAsked) {
    struct Case {
        std::string name;
        std::string command;
        bool mouse;
    };
    const Case cases[] = {
        {"by default", kVantrel, true},
        {"VANTREL_MOUSE=off", "VANTREL_MOUSE=off " + kVantrel, false},
        {"--no-mouse", kVantrel + " --no-mouse", false},
        {"-m", kVantrel + " -m", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir where;
        TmuxSession session{80, 25};
        const std::string bytes = where.prefix() + "bytes";
        // The program starts once every byte it writes is caught.
        ASSERT_TRUE(session.start(
            "while [ ! -e go ]; do sleep 0.02; done; env " + c.command + "; exec sleep 30",
            where.path().string()));
        ASSERT_TRUE(session.pipeOutput(bytes));
        where.write("go", "");
        ASSERT_TRUE(session.waitFor("create it?")) << session.describe();
        EXPECT_EQ(session.format("#{mouse_any_flag}"), c.mouse ? "1" : "0");
        ASSERT_TRUE(session.sendKeys({"n"}));
        ASSERT_TRUE(session.waitFor("Cannot continue")) << session.describe();
        ASSERT_TRUE(session.sendKeys({"Enter"}));
        ASSERT_TRUE(session.waitUntil([&] {
            return readFileBytes(bytes).find("\x1b[?1049l") != std::string::npos;
        })) << "the terminal given back";
        const std::string out = readFileBytes(bytes);
        EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos) << "the terminal taken";
        for (const char* mode : {"\x1b[?1000h", "\x1b[?1002h", "\x1b[?1006h"}) {
            EXPECT_EQ(out.find(mode) != std::string::npos, c.mouse) << mode + 1;
        }
    }
}

// Started in a directory that was removed, the program cannot place startup.dat or its data
// folder: it says so and ends before it takes the terminal, rather than setting up a database
// somewhere else.
TEST_F(VantrelSmoke, StartInARemovedDirectoryIsRefused) {
    const std::string gone = (dir.path() / "gone").string();
    std::filesystem::create_directory(gone);
    ASSERT_TRUE(tmux.start(wrapped("cd " + gone + " && rmdir " + gone + " && " + kVantrel),
                           dir.path().string()));
    EXPECT_TRUE(tmux.waitFor("current directory cannot be read")) << tmux.describe();
    EXPECT_TRUE(tmux.waitFor("EXIT=1")) << tmux.describe();
    EXPECT_TRUE(tmux.waitFor("TTY-SAME")) << tmux.describe();
    EXPECT_EQ(tmux.capture().find("create it?"), std::string::npos) << tmux.describe();
}

TEST_F(VantrelSmoke, DosShellHandsTheTerminalOverAndTakesItBack) {
    startFresh();
    send("F10");  // the first title lit
    send("Down");
    EXPECT_TRUE(tmux.waitFor(kSystemMenuBox)) << tmux.describe();
    send("Up");
    send("Up");
    send("Enter");  // "Dos Shell"
    EXPECT_TRUE(tmux.waitFor("Enter EXIT to return to the application.")) << tmux.describe();
    EXPECT_TRUE(tmux.waitUntil([&] { return tmux.format("#{alternate_on}") == "0"; }))
        << tmux.describe();
    ASSERT_TRUE(tmux.sendText("echo shell-$((6*7))"));
    send("Enter");
    EXPECT_TRUE(tmux.waitFor("shell-42")) << tmux.describe();
    ASSERT_TRUE(tmux.sendText("exit"));
    send("Enter");
    EXPECT_TRUE(tmux.waitFor(kStatusLine)) << tmux.describe();
    EXPECT_EQ(tmux.capture().rfind(kMenuLine, 0), 0u) << tmux.describe();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");

    send("F10");  // the program answers keys again: Exit from the menu
    send("Down");
    EXPECT_TRUE(tmux.waitFor(kSystemMenuBox)) << tmux.describe();
    send("Up");
    send("Enter");
    expectEndedAndRestored();
}

// startup.dat as the program writes it (98 bytes), naming `dataPath` as the data directory.
std::string settingsRecord(const std::string& dataPath) {
    std::string r(98, '\0');
    r[0] = 28;  // Country, United States
    r[2] = static_cast<char>(dataPath.size());
    r.replace(3, dataPath.size(), dataPath);
    r[95] = 'N';  // SortOrder
    r[96] = 1;    // DateFormat, month first
    return r;
}

TEST_F(VantrelSmoke, StartWithoutAnIndexEndsInOrderWithTheTerminalRestored) {
    std::filesystem::create_directory(dir.path() / "DATA");
    dir.write("startup.dat", settingsRecord(dir.prefix() + "DATA/"));
    ASSERT_TRUE(tmux.start(wrapped(kVantrel), dir.path().string()));
    EXPECT_TRUE(tmux.waitFor("Cannot locate index file")) << tmux.describe();
    send("Enter");
    expectEndedAndRestored();
}

}  // namespace
}  // namespace vantrel::test
