// vantrel: the stock-market record keeper.
#include <cstdio>

#include "db/io_error.h"
#include "shell/run_program.h"
#include "shell/startup_read.h"
#include "ui/size_guard.h"
#include "ui/terminal/terminal_backend.h"

int main() {
    if (!vantrel::StartDirectoryKnown()) {
        std::fprintf(stderr,
                     "vantrel: the current directory cannot be read (was it removed?); start "
                     "vantrel from an existing directory\n");
        return 1;
    }
    vantrel::ui::terminal::TerminalBackend backend;
    if (!backend.start()) {
        std::fprintf(stderr, "vantrel: needs a terminal to run in\n");
        return 1;
    }
    // The orderly end from inside a command gives the terminal back first.
    vantrel::setTerminalRestore([&backend] { backend.stop(); });
    // On a terminal smaller than the desktop a notice shows instead, and keys wait for it.
    vantrel::ui::SizeGuard guarded(backend);
    int code = vantrel::RunVantrel(guarded);
    vantrel::setTerminalRestore({});
    backend.stop();
    return code;
}
