// The palette the program starts with, from what the terminal can show.
#pragma once

#include <string_view>

namespace vantrel::ui {
class Application;
class Backend;
}  // namespace vantrel::ui

namespace vantrel {

struct StartupScreen {
    int PaletteNumber = 0;    // 0 standard colours, 3 monochrome
    bool UseSymbols = false;  // focus and default markers, for screens without colours
};

// A colour terminal starts with palette 0. NO_COLOR set to anything but "" asks for no
// colours on a terminal that has them: the monochrome palette (3), which keeps to black, grey
// and white (the gray scales still use green and magenta). A terminal that has no colours
// (TERM unset, "dumb", a monochrome entry such as "vt100" or "xterm-mono") gets the
// monochrome palette (3) with the markers on.
StartupScreen StartupScreenFor(std::string_view noColor, std::string_view term);
// The same from the environment variables NO_COLOR and TERM.
StartupScreen StartupScreenFromEnvironment();

// True when the backend is the real terminal, also when it is read through the program's
// mouse filter; test backends answer false.
bool ShowsOnTheTerminal(ui::Backend& backend);

// Sets the application's palette number and markers to those of the terminal, when it runs
// on the real terminal.
void ApplyStartupScreen(ui::Application& app);

}  // namespace vantrel
