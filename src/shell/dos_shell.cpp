// The "Dos Shell" command.
#include "shell/dos_shell.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "shell/command_procedures.h"
#include "ui/application.h"

namespace vantrel {

std::string ShellProgram() {
    for (const char* name : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "/bin/sh";
}

int RunShellProgram(const std::string& program) {
    // As system() does: the keyboard's signals are the shell's business while it runs.
    struct sigaction ignore {
    }, oldInt{}, oldQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);

    int status = -1;
    pid_t child = fork();
    if (child == 0) {
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGQUIT, &oldQuit, nullptr);
        // The program is started by its name alone: no command line, nothing interpreted.
        execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "Cannot start %s\n", program.c_str());
        _exit(127);
    }
    if (child > 0) {
        int raw = 0;
        while (waitpid(child, &raw, 0) < 0 && errno == EINTR) {
        }
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // A job-control shell may leave another process group in the terminal's foreground.
    if (isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) != getpgrp()) {
        struct sigaction ttou {
        }, oldTtou{};
        ttou.sa_handler = SIG_IGN;
        sigemptyset(&ttou.sa_mask);
        sigaction(SIGTTOU, &ttou, &oldTtou);
        tcsetpgrp(STDIN_FILENO, getpgrp());
        sigaction(SIGTTOU, &oldTtou, nullptr);
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return status;
}

void DosShell() {
    ui::Application* app = ui::Application::instance();
    if (!app) return;
    ui::Backend& backend = app->backend();
    backend.suspend();
    std::printf("%s\n", ShellNotice);
    std::fflush(stdout);
    RunShellProgram(ShellProgram());
    backend.resume();
    app->redrawAll();
}

}  // namespace vantrel
