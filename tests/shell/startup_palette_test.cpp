// The start-up palette from the terminal's colours.
#include "shell/startup_palette.h"

#include <gtest/gtest.h>

#include "shell/mouse_button_filter.h"
#include "ui/application.h"
#include "ui_headless/headless_backend.h"
#include "ui_terminal/terminal_backend.h"

namespace vantrel {
namespace {

struct ScreenCase {
    const char* noColor;
    const char* term;
    int palette;
    bool symbols;
};

TEST(StartupPalette, FromTheTerminalsColours) {
    const ScreenCase cases[] = {
        {"", "xterm-256color", 0, false},
        {"", "screen", 0, false},
        {"", "linux", 0, false},
        {"1", "xterm-256color", 3, false},
        {"1", "xterm", 3, false},
        {"", "dumb", 3, true},
        {"", "", 3, true},
        {"", "vt100", 3, true},
        {"", "xterm-mono", 3, true},
        {"1", "vt220", 3, true},
    };
    for (const ScreenCase& c : cases) {
        StartupScreen s = StartupScreenFor(c.noColor, c.term);
        EXPECT_EQ(s.PaletteNumber, c.palette) << c.noColor << " " << c.term;
        EXPECT_EQ(s.UseSymbols, c.symbols) << c.noColor << " " << c.term;
    }
}

TEST(StartupPalette, TestBackendsKeepTheStandardColours) {
    ui::HeadlessBackend term{80, 25};
    ui::Application app{term};
    ApplyStartupScreen(app);
    EXPECT_EQ(app.paletteNumber(), 0);
    EXPECT_FALSE(app.useSymbols());
}

// The program reads its terminal through the mouse filter: the terminal's colours must still
// decide the palette.
TEST(StartupPalette, TheTerminalIsRecognisedBehindTheMouseFilter) {
    ui::terminal::TerminalBackend terminal;  // not started: it does not touch the terminal
    MouseButtonFilter filtered(terminal);
    EXPECT_TRUE(ShowsOnTheTerminal(terminal));
    EXPECT_TRUE(ShowsOnTheTerminal(filtered));
    ui::HeadlessBackend memory{80, 25};
    MouseButtonFilter filteredMemory(memory);
    EXPECT_FALSE(ShowsOnTheTerminal(memory));
    EXPECT_FALSE(ShowsOnTheTerminal(filteredMemory));
}

}  // namespace
}  // namespace vantrel
