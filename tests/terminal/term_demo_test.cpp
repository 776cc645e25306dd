// The real terminal backend in tmux at 80 x 25, through the small toolkit demo program: the
// box-drawing characters on screen, menus opened by Alt+letter and by F10, a function key,
// Alt+F3, key codes and mouse clicks reaching the program, the size notice, Ctrl+Z, and the
// terminal put back after a normal exit and after signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>

#include "terminal/tmux_session.h"

namespace vantrel::test {
namespace {

const std::string kDemo = VANTREL_TERM_DEMO;

// Runs the demo between two snapshots of the terminal settings, then reports whether they
// match and the demo's exit status, and keeps the shell alive so the pane's state can be read.
std::string wrapped(const std::string& program) {
    // The word "before" goes to the normal screen ahead of the demo, so finding it later shows
    // that the alternate screen was left. $? is copied into s first, because the second stty would
    // replace it with its own status.
    return "s1=$(stty -g); printf 'before\\n'; " + program +
           "; s=$?; s2=$(stty -g); "
           "if [ \"$s1\" = \"$s2\" ]; then echo TTY-SAME; else echo TTY-CHANGED; fi; "
           "echo EXIT=$s; exec sleep 30";
}

// Bits of the demo's screen.
const std::string kKeysFrame = "\u2554\u2550[\u25A0]\u2550";  // ╔═[■]═ (active window)
const std::string kFileMenuBox = "\u2502 Dialog...        F2 \u2502";  // │ Dialog...  F2 │
const std::string kWindowMenuBox = "\u2502 Close   Alt-F3 \u2502";

// True once the process is gone or a zombie.
bool processEnded(pid_t pid) {
    // A process that is gone has no stat file; the text is then empty, no bracket is found and the
    // answer is true.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program's name stands in brackets before the state letter and may itself hold a bracket,
    // so the last one counts: in "42 (a) b) Z 1" the text from it is ") Z ", a zombie.
    std::size_t close = text.rfind(')');
    return close == std::string::npos || text.compare(close, 4, ") Z ") == 0;
}

bool demoBuilt() {
    struct stat st;
    return ::stat(kDemo.c_str(), &st) == 0;
}

// Each test gets a fresh fixture and so a tmux session of its own. The usual pattern is to send a
// key, wait until its effect shows in the pane, and then read further details from that settled
// screen.
class TermDemo : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
        ASSERT_TRUE(demoBuilt()) << kDemo << " was not built";
    }

    void startDemo() {
        ASSERT_TRUE(tmux.start(wrapped(kDemo)));
        // Waits for the status line and for the window's pid text, so that keys are sent only once
        // both are drawn and demoPid() has a number to find.
        ASSERT_TRUE(tmux.waitFor("Alt-X Exit")) << tmux.describe();
        ASSERT_TRUE(tmux.waitFor("pid ")) << tmux.describe();
    }

    void send(const std::string& key) { ASSERT_TRUE(tmux.sendKeys({key})) << key; }

    // The demo's process id, which its window shows.
    pid_t demoPid() {
        std::smatch m;
        // The screen needs a variable of its own because the matches in m point into it. There is
        // no waiting here: callers wait for "pid " first, and -1 means no number was found.
        std::string screen = tmux.capture();
        if (!std::regex_search(screen, m, std::regex("pid ([0-9]+)"))) return -1;
        return static_cast<pid_t>(std::stol(m[1]));
    }

    void expectRestored() {
        // The wrapper prints this line after the demo has ended, so the flags read below are those
        // left to the shell. The demo must have been started through wrapped() and be on its way
        // out.
        EXPECT_TRUE(tmux.waitFor("TTY-SAME")) << tmux.describe();
        EXPECT_EQ(tmux.format("#{alternate_on}"), "0") << tmux.describe();
        EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");
        EXPECT_EQ(tmux.format("#{mouse_any_flag}"), "0");
        EXPECT_EQ(tmux.format("#{mouse_button_flag}"), "0");
        EXPECT_EQ(tmux.format("#{mouse_sgr_flag}"), "0");
        EXPECT_EQ(tmux.format("#{wrap_flag}"), "1");
        EXPECT_NE(tmux.capture().find("before"), std::string::npos)
            << "the shell's screen is back: " << tmux.describe();
    }

    TmuxSession tmux{80, 25};
};

TEST_F(TermDemo, DrawsTheDesktopWithBoxDrawingCharactersOnTheAlternateScreen) {
    startDemo();
    std::string screen = tmux.capture();
    EXPECT_NE(screen.find("  File  Window"), std::string::npos) << screen;
    EXPECT_NE(screen.find(kKeysFrame), std::string::npos) << screen;
    EXPECT_NE(screen.find(" Keys "), std::string::npos);
    EXPECT_NE(screen.find("\u2551 Size 80 x 25"), std::string::npos);       // ║
    EXPECT_NE(screen.find("\u255A\u2550\u2550\u2550"), std::string::npos);  // ╚═══
    EXPECT_NE(screen.find("\u2591\u2591\u2591"), std::string::npos);        // desktop ░
    EXPECT_NE(screen.find("Item 01"), std::string::npos);
    EXPECT_NE(screen.find("\u25B2"), std::string::npos);  // scroll ▲
    EXPECT_NE(screen.find("\u2591\u2592\u2593 \u2588 \u25A0 \u25BA\u25C4 \u25B2\u25BC "
                          "\u00E9\u00FC \u2261"),
              std::string::npos);
    EXPECT_NE(screen.find(" Alt-X Exit  F2 Dialog  F10 Menu  Alt-F3 Close"), std::string::npos);
    // These flags are the reverse of what expectRestored() asks for: while it runs, the demo has
    // line wrap and the cursor off and mouse reports on.
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    EXPECT_EQ(tmux.format("#{mouse_sgr_flag}"), "1");
    EXPECT_EQ(tmux.format("#{mouse_button_flag}"), "1");
    EXPECT_EQ(tmux.format("#{wrap_flag}"), "0");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "0") << "no input line wants the cursor";
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    expectRestored();
}

TEST_F(TermDemo, MenusOpenByAltLetterAndByF10) {
    startDemo();
    send("M-f");
    EXPECT_TRUE(tmux.waitFor(kFileMenuBox)) << tmux.describe();
    EXPECT_NE(tmux.capture().find("\u2502 Exit          Alt-X \u2502"), std::string::npos);
    send("Escape");
    send("Escape");
    // The box must be gone before the next Alt+letter goes out, or the key could land in a menu
    // that is still open.
    EXPECT_TRUE(tmux.waitForGone(kFileMenuBox)) << tmux.describe();

    send("M-w");
    EXPECT_TRUE(tmux.waitFor(kWindowMenuBox)) << tmux.describe();
    send("Escape");
    send("Escape");
    EXPECT_TRUE(tmux.waitForGone(kWindowMenuBox)) << tmux.describe();

    send("F10");  // the first title lit; Down opens it, then the arrows move along the bar
    send("Down");
    EXPECT_TRUE(tmux.waitFor(kFileMenuBox)) << tmux.describe();
    send("Right");
    EXPECT_TRUE(tmux.waitFor(kWindowMenuBox)) << tmux.describe();
    send("Left");
    EXPECT_TRUE(tmux.waitFor(kFileMenuBox)) << tmux.describe();
    send("Enter");  // Dialog..., chosen from the menu
    EXPECT_TRUE(tmux.waitFor(" Input ")) << tmux.describe();
    send("Escape");
    EXPECT_TRUE(tmux.waitFor("Dialog ended 11")) << tmux.describe();
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    expectRestored();
}

TEST_F(TermDemo, FunctionKeyOpensADialogWhoseInputLineShowsTheCursor) {
    startDemo();
    send("F2");
    ASSERT_TRUE(tmux.waitFor(" Input ")) << tmux.describe();
    // The title can be on screen before the cursor is switched on, so the flag is polled instead
    // of read once.
    EXPECT_TRUE(tmux.waitUntil([&] { return tmux.format("#{cursor_flag}") == "1"; }))
        << tmux.describe();
    std::string where = tmux.format("#{cursor_y}");
    std::string row = tmux.capture();
    EXPECT_NE(row.find("Name"), std::string::npos);
    ASSERT_TRUE(tmux.sendText("hello"));
    EXPECT_TRUE(tmux.waitFor("hello")) << tmux.describe();
    EXPECT_EQ(tmux.format("#{cursor_y}"), where) << "the cursor stays on the input line";
    send("Enter");  // the default button
    EXPECT_TRUE(tmux.waitFor("Dialog ended 10 with 'hello'")) << tmux.describe();
    EXPECT_TRUE(tmux.waitUntil([&] { return tmux.format("#{cursor_flag}") == "0"; }))
        << "the cursor hides with the input line: " << tmux.describe();
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
}

TEST_F(TermDemo, AltF3ClosesTheWindow) {
    startDemo();
    send("M-F3");
    EXPECT_TRUE(tmux.waitForGone(" Keys ")) << tmux.describe();
    EXPECT_EQ(tmux.capture().find("Item 01"), std::string::npos);
    // The menu brings it back, and the status line's Alt-F3 closes it again.
    send("M-f");
    ASSERT_TRUE(tmux.waitFor(kFileMenuBox)) << tmux.describe();
    send("k");
    EXPECT_TRUE(tmux.waitFor(" Keys ")) << tmux.describe();
    send("M-F3");
    EXPECT_TRUE(tmux.waitForGone(" Keys ")) << tmux.describe();
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    expectRestored();
}

TEST_F(TermDemo, KeysArriveAsToolkitKeyCodes) {
    startDemo();
    // name is what tmux send-keys calls the key, code the text the demo must show for it. Where a
    // key has an ASCII character it is the low byte, as in 0x0F09 for Tab and 0x1C0D for Enter;
    // the function and arrow keys have 0 there. BSpace and C-h must give the same code.
    struct Key {
        const char* name;
        const char* code;
    } keys[] = {
        {"F1", "Key 0x3B00"},     {"F5", "Key 0x3F00"},     {"F12", "Key 0x8600"},
        {"S-F1", "Key 0x5400"},   {"C-F5", "Key 0x6200"},   {"M-a", "Key 0x1E00"},
        {"M-1", "Key 0x7800"},    {"Up", "Key 0x4800"},     {"Down", "Key 0x5000"},
        {"Home", "Key 0x4700"},   {"End", "Key 0x4F00"},    {"PPage", "Key 0x4900"},
        {"NPage", "Key 0x5100"},  {"IC", "Key 0x5200"},     {"DC", "Key 0x5300"},
        {"BTab", "Key 0x0F00"},   {"Tab", "Key 0x0F09"},    {"C-c", "Key 0x2E03"},
        {"Escape", "Key 0x011B"}, {"BSpace", "Key 0x0E08"}, {"C-h", "Key 0x0E08"},
        {"Enter", "Key 0x1C0D"},
    };
    for (const Key& k : keys) {
        // Each code must show before the next key goes out. This ties a failure to one key and
        // keeps Escape apart from the key after it, since a terminal sends Alt+key as Escape
        // followed by that key.
        ASSERT_TRUE(tmux.sendKeys({k.name}));
        ASSERT_TRUE(tmux.waitFor(k.code)) << k.name << "\n" << tmux.describe();
    }
    ASSERT_TRUE(tmux.sendText("\u00e9"));  // é, code page 437 0x82
    EXPECT_TRUE(tmux.waitFor("Key 0x0082")) << tmux.describe();
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    expectRestored();
}

TEST_F(TermDemo, MouseClicksReachTheProgramAndADoubleClickIsRecognised) {
    startDemo();
    // What a terminal sends in SGR mouse mode for two quick left clicks on "Item 05".
    std::string screen = tmux.capture();
    ASSERT_NE(screen.find("Item 05"), std::string::npos);
    // In SGR reports a final M is a press and m a release. The fields are button, column and row,
    // with 0 for the left button, and places count from 1, so 60;9 comes back from the demo as
    // 59,8.
    const std::string press = "\x1b[<0;60;9M", release = "\x1b[<0;60;9m";
    // All four reports go in one call so that the clicks arrive close enough together to count as
    // double.
    ASSERT_TRUE(tmux.sendText(press + release + press + release));
    EXPECT_TRUE(tmux.waitFor("Mouse down 59,8 buttons 1 double")) << tmux.describe();
    EXPECT_TRUE(tmux.waitFor("Mouse up 59,8 buttons 0"));
    // Button 65 is one wheel step down, which has no release report.
    ASSERT_TRUE(tmux.sendText("\x1b[<65;60;9M"));
    EXPECT_TRUE(tmux.waitFor("Mouse wheel 59,8 buttons 0 down")) << tmux.describe();
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
}

TEST_F(TermDemo, LongWorkSeesAKeyPressedWithoutWaitingForIt) {
    startDemo();
    send("F4");
    ASSERT_TRUE(tmux.waitFor("Busy, any key stops it")) << tmux.describe();
    send("x");
    // The work must stop on the key itself, whose low byte 0x78 is the letter x, and within two
    // seconds.
    EXPECT_TRUE(tmux.waitFor("Busy stopped by Key 0x2D78", 2000)) << tmux.describe();
    EXPECT_EQ(tmux.capture().find("Busy finished"), std::string::npos);
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
}

TEST_F(TermDemo, WorksWithItsStandardStreamsRedirected) {
    // The display and the keys go through the controlling terminal, not stdin and stdout.
    TempDir dir;
    const std::string out = dir.prefix() + "out.txt";
    // The redirections are part of the demo's own command, so the stty and echo calls around it
    // still use the pane.
    ASSERT_TRUE(tmux.start(wrapped(kDemo + " </dev/null >" + out + " 2>&1")));
    ASSERT_TRUE(tmux.waitFor("Alt-X Exit")) << tmux.describe();
    EXPECT_TRUE(tmux.waitFor(kKeysFrame)) << tmux.describe();
    send("F1");
    EXPECT_TRUE(tmux.waitFor("Key 0x3B00")) << tmux.describe();
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    expectRestored();
    // read() also gives an empty string for a missing file, so the file's existence is checked
    // first; being empty, it shows that no screen output went to stdout or stderr.
    EXPECT_TRUE(dir.exists("out.txt"));
    EXPECT_EQ(dir.read("out.txt"), "");
}

TEST_F(TermDemo, SmallTerminalShowsTheNoticeUntilEnlarged) {
    startDemo();
    ASSERT_TRUE(tmux.resize(60, 20));
    EXPECT_TRUE(tmux.waitFor("Please enlarge the terminal to at least 80 x 25")) << tmux.describe();
    EXPECT_TRUE(tmux.waitFor("(it is now 60 x 20)"));
    ASSERT_TRUE(tmux.resize(90, 30));
    EXPECT_TRUE(tmux.waitFor("Size 90 x 30")) << tmux.describe();
    EXPECT_EQ(tmux.capture().find("Please enlarge"), std::string::npos);
    std::string screen = tmux.capture();
    EXPECT_NE(screen.find("Alt-X Exit"), std::string::npos) << "the status line moved down";
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    expectRestored();
}

TEST_F(TermDemo, StartedOnASmallTerminalItShowsTheNoticeFirst) {
    // This test uses its own session, because the fixture's one is fixed at 80 x 25; 70 x 24 is
    // short in both directions, the rows by just one.
    TmuxSession small{70, 24};
    ASSERT_TRUE(small.start(wrapped(kDemo)));
    EXPECT_TRUE(small.waitFor("(it is now 70 x 24)")) << small.describe();
    EXPECT_EQ(small.capture().find("Alt-X Exit"), std::string::npos);
    ASSERT_TRUE(small.resize(80, 25));
    EXPECT_TRUE(small.waitFor("Size 80 x 25")) << small.describe();
    EXPECT_TRUE(small.waitFor("Alt-X Exit"));
    ASSERT_TRUE(small.sendKeys({"M-x"}));
    EXPECT_TRUE(small.waitFor("EXIT=0")) << small.describe();
}

TEST_F(TermDemo, TerminalIsRestoredWhenASignalEndsTheProgram) {
    const int signals[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGSEGV, SIGABRT,
                           SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM};
    for (int sig : signals) {
        SCOPED_TRACE("signal " + std::to_string(sig));
        TmuxSession session{80, 25};
        ASSERT_TRUE(session.start(wrapped(kDemo)));
        ASSERT_TRUE(session.waitFor("pid ")) << session.describe();
        std::smatch m;
        std::string screen = session.capture();
        ASSERT_TRUE(std::regex_search(screen, m, std::regex("pid ([0-9]+)")));
        ASSERT_EQ(::kill(static_cast<pid_t>(std::stol(m[1])), sig), 0);
        EXPECT_TRUE(session.waitFor("TTY-SAME")) << session.describe();
        EXPECT_EQ(session.format("#{alternate_on}"), "0");
        EXPECT_EQ(session.format("#{cursor_flag}"), "1");
        EXPECT_EQ(session.format("#{mouse_any_flag}"), "0");
        EXPECT_EQ(session.format("#{mouse_button_flag}"), "0");
        EXPECT_EQ(session.capture().find("EXIT=0"), std::string::npos);
        // A crash ends through the action it had before (a sanitizer's report, say).
        const bool crash = sig == SIGSEGV || sig == SIGABRT;
        std::string ended = session.capture();
        if (crash)
            EXPECT_NE(ended.find("EXIT="), std::string::npos) << session.describe();
        else
            EXPECT_NE(ended.find("EXIT=" + std::to_string(128 + sig)), std::string::npos)
                << "ended by the signal itself: " << session.describe();
    }
}

TEST_F(TermDemo, EndsWhenItsTerminalHangsUpEvenWithTheHangUpSignalIgnored) {
    // An ignored signal stays ignored across exec, so the demo starts with SIGHUP ignored. exec
    // puts it in the shell's place, with no shell left above it in the pane.
    ASSERT_TRUE(tmux.start("trap '' HUP; exec " + kDemo));
    ASSERT_TRUE(tmux.waitFor("pid ")) << tmux.describe();
    pid_t pid = demoPid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(tmux.hangUp());
    // With SIGHUP ignored the demo has to notice for itself that the terminal is gone. A zombie
    // counts as ended, as its parent may not have collected it yet.
    EXPECT_TRUE(tmux.waitUntil([&] { return processEnded(pid); }))
        << "the demo still runs after its terminal went away";
    if (!processEnded(pid)) ::kill(pid, SIGKILL);
}

TEST_F(TermDemo, TerminalIsRestoredAfterACrash) {
    ASSERT_TRUE(tmux.start(wrapped(kDemo + " --crash-on-f12")));
    ASSERT_TRUE(tmux.waitFor("pid ")) << tmux.describe();
    send("F12");
    EXPECT_TRUE(tmux.waitFor("TTY-SAME")) << tmux.describe();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");
    EXPECT_EQ(tmux.format("#{mouse_any_flag}"), "0");
    // TTY-SAME is printed before the exit status, so this text is waited for as well; a crash may
    // give any status but 0.
    EXPECT_TRUE(tmux.waitFor("EXIT=")) << tmux.describe();
    EXPECT_EQ(tmux.capture().find("EXIT=0"), std::string::npos) << tmux.describe();
}

TEST_F(TermDemo, CtrlZWithoutJobControlCarriesOn) {
    // Under a shell without job control nothing could ever continue a stopped program.
    startDemo();
    send("C-z");
    // The shell that runs the wrapper is not interactive and so has no job control. An answer to
    // F1 shows that the demo still reads keys after Ctrl+Z.
    send("F1");
    EXPECT_TRUE(tmux.waitFor("Key 0x3B00")) << tmux.describe();
    EXPECT_TRUE(tmux.waitFor(kKeysFrame)) << tmux.describe();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    send("M-x");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    expectRestored();
}

TEST_F(TermDemo, CtrlZSuspendsAndResumeRepaints) {
    // An interactive shell with job control, as a user has it.
    ASSERT_TRUE(tmux.start("env PS1='$ ' TMOUT=60 bash --norc --noprofile -i"));
    ASSERT_TRUE(tmux.waitFor("$"));
    ASSERT_TRUE(tmux.sendText(kDemo));
    send("Enter");
    ASSERT_TRUE(tmux.waitFor("Alt-X Exit")) << tmux.describe();
    send("F1");
    ASSERT_TRUE(tmux.waitFor("Key 0x3B00"));

    send("C-z");
    // This word comes from bash, which reports it once the demo has really stopped; the screen
    // flag is then polled until the pane is back on the normal screen.
    EXPECT_TRUE(tmux.waitFor("Stopped")) << tmux.describe();
    EXPECT_TRUE(tmux.waitUntil([&] { return tmux.format("#{alternate_on}") == "0"; }));
    EXPECT_EQ(tmux.format("#{mouse_any_flag}"), "0");
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1");

    ASSERT_TRUE(tmux.sendText("fg"));
    send("Enter");
    EXPECT_TRUE(tmux.waitFor("Key 0x3B00")) << "repainted after resume: " << tmux.describe();
    EXPECT_TRUE(tmux.waitFor(kKeysFrame));
    EXPECT_NE(tmux.capture().find("Alt-X Exit"), std::string::npos);
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    EXPECT_EQ(tmux.format("#{mouse_sgr_flag}"), "1");
    // A key not used before, because the F1 code on screen could come from the repaint alone.
    send("F3");
    EXPECT_TRUE(tmux.waitFor("Key 0x3D00")) << "keys reach it again: " << tmux.describe();

    // A stop sent from outside (kill -TSTP) gives the terminal back the same way.
    std::smatch m;
    // m points into screen and is used again for SIGSTOP below, so screen must not change until
    // then.
    std::string screen = tmux.capture();
    ASSERT_TRUE(std::regex_search(screen, m, std::regex("pid ([0-9]+)")));
    ASSERT_EQ(::kill(static_cast<pid_t>(std::stol(m[1])), SIGTSTP), 0);
    EXPECT_TRUE(tmux.waitUntil([&] { return tmux.format("#{alternate_on}") == "0"; }))
        << tmux.describe();
    EXPECT_TRUE(tmux.waitFor("Stopped")) << tmux.describe();
    ASSERT_TRUE(tmux.sendText("fg"));
    send("Enter");
    EXPECT_TRUE(tmux.waitFor(kKeysFrame)) << tmux.describe();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");
    send("F5");
    EXPECT_TRUE(tmux.waitFor("Key 0x3F00")) << tmux.describe();

    // A stop that cannot be caught (kill -STOP): the shell takes the terminal back into its
    // own modes; once continued the program takes raw mode and its screen again.
    ASSERT_EQ(::kill(static_cast<pid_t>(std::stol(m[1])), SIGSTOP), 0);
    // SIGSTOP gives the demo no chance to leave the alternate screen, so only bash's message is
    // checked here.
    EXPECT_TRUE(tmux.waitFor("Stopped")) << tmux.describe();
    ASSERT_TRUE(tmux.sendText("fg"));
    send("Enter");
    EXPECT_TRUE(tmux.waitFor(kKeysFrame)) << tmux.describe();
    send("F6");
    EXPECT_TRUE(tmux.waitFor("Key 0x4000")) << "keys arrive raw again: " << tmux.describe();
    EXPECT_EQ(tmux.format("#{mouse_sgr_flag}"), "1");
    send("M-x");
    // Typing must wait until the demo has left, or the demo would get the text.
    EXPECT_TRUE(tmux.waitForGone("Alt-X Exit")) << tmux.describe();
    // The typed line holds EXIT=$? and not EXIT=0, so only the command's output can match. $? is
    // still the demo's status, as no other command ran in between.
    ASSERT_TRUE(tmux.sendText("echo EXIT=$?"));
    send("Enter");
    EXPECT_TRUE(tmux.waitFor("EXIT=0")) << tmux.describe();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
}

}  // namespace
}  // namespace vantrel::test
