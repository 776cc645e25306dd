// vantrel: the stock-market record keeper. With no arguments the menu program; with arguments
// one command of the command line, which needs no terminal.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "db/io_error.h"
#include "gfx/graphics_probe.h"
#include "shell/run_program.h"
#include "shell/startup_read.h"
#include "ui/size_guard.h"
#include "ui_terminal/terminal_backend.h"

namespace {

// The menu program's own options: -m or --no-mouse leaves the mouse to the terminal.
bool onlyMenuOptions(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments) {
        if (a != "-m" && a != "--no-mouse") return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!onlyMenuOptions(arguments)) {
        const int code = vantrel::cli::RunCommandLine(arguments, std::cout, std::cerr);
        std::cout.flush();
        if (!std::cout) {
            std::fprintf(stderr, "vantrel: the output could not be written\n");
            return code == 0 ? vantrel::cli::kExitFailed : code;
        }
        return code;
    }
    if (!vantrel::StartDirectoryKnown()) {
        std::fprintf(stderr,
                     "vantrel: the current directory cannot be read (was it removed?); start "
                     "vantrel from an existing directory\n");
        return 1;
    }
    vantrel::ui::terminal::TerminalBackend backend(
        arguments.empty() && vantrel::ui::terminal::mouseWantedByEnvironment());
    if (!backend.start()) {
        std::fprintf(stderr, "vantrel: needs a terminal to run in\n");
        return 1;
    }
    // The terminal is asked once how it shows pictures, in raw mode so that its answer does not
    // show; it answers while the first screen is drawn, and the answer is read with the keys.
    const std::unique_ptr<vantrel::gfx::GraphicsProbe> probe = vantrel::gfx::startGraphicsProbe();
    backend.setInputTap([&probe](std::string_view bytes) { probe->heard(bytes); });
    std::unique_ptr<vantrel::gfx::ProbedPresenter> charts;
    if (!probe->none()) charts = std::make_unique<vantrel::gfx::ProbedPresenter>(*probe);
    // On a terminal smaller than the desktop a notice shows instead, and keys wait for it.
    vantrel::ui::SizeGuard guarded(backend);
    int code = vantrel::RunVantrel(guarded, charts.get());
    backend.setInputTap({});
    backend.stop();
    return code;
}
