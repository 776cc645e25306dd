// vantrel: the stock-market record keeper.
#include <cstdio>

#include "db/io_error.h"
#include "gfx/terminal_presenter.h"
#include "shell/run_program.h"
#include "shell/startup_read.h"
#include "ui/terminal/terminal_backend.h"

int main() {
    if (!vantrel::StartDirectoryKnown()) {
        std::fprintf(stderr,
                     "vantrel: the current directory cannot be read (was it removed?); start "
                     "vantrel from an existing directory\n");
        return 1;
    }
    // The terminal is asked once, before anything reads keys, how it shows pictures.
    std::unique_ptr<vantrel::gfx::TerminalPresenter> charts = vantrel::gfx::openTerminalPresenter();
    vantrel::ui::terminal::TerminalBackend backend;
    if (!backend.start()) {
        std::fprintf(stderr, "vantrel: needs a terminal to run in\n");
        return 1;
    }
    // The orderly end from inside a command gives the terminal back first.
    vantrel::setTerminalRestore([&backend] { backend.stop(); });
    int code = vantrel::RunVantrel(backend, charts.get());
    vantrel::setTerminalRestore({});
    backend.stop();
    return code;
}
