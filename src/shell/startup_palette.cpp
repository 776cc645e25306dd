// The start-up palette from the terminal's colours.
#include "shell/startup_palette.h"

#include <array>
#include <cstdlib>

#include "ui/application.h"

namespace vantrel {

namespace {
// Terminal types that show no colours.
constexpr std::array<std::string_view, 9> kMonochromeTerms = {
    "dumb", "vt52", "vt100", "vt102", "vt220", "vt320", "vt420", "linux-m", "unknown"};

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool hasNoColours(std::string_view term) {
    if (term.empty()) return true;
    for (std::string_view t : kMonochromeTerms)
        if (term == t) return true;
    return endsWith(term, "-mono") || endsWith(term, "-m");
}

std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}
}  // namespace

StartupScreen StartupScreenFor(std::string_view noColor, std::string_view term) {
    if (hasNoColours(term)) return {3, true};
    if (!noColor.empty()) return {3, false};
    return {0, false};
}

StartupScreen StartupScreenFromEnvironment() {
    return StartupScreenFor(env("NO_COLOR"), env("TERM"));
}

bool ShowsOnTheTerminal(ui::Backend& backend) {
    return backend.showsOnTerminal();
}

void ApplyStartupScreen(ui::Application& app) {
    // Only a real terminal is asked; any other backend (tests) shows the standard colours.
    if (!ShowsOnTheTerminal(app.backend())) return;
    const StartupScreen s = StartupScreenFromEnvironment();
    app.setPaletteAndSymbols(s.PaletteNumber, s.UseSymbols);
}

}  // namespace vantrel
