// The "Dos Shell" command.
#include "shell/command_shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "dialogs/message_box.h"
#include "platform/tty.h"
#include "ui/application.h"

namespace vantrel {

std::string ShellProgram() {
    for (const char* name : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "/bin/sh";
}

namespace {

// The terminal the program runs on: the controlling terminal, else standard input.
int terminalFd() {
    platform::Tty& tty = platform::Tty::instance();
    return tty.available() && tty.fd() >= 0 ? tty.fd() : STDIN_FILENO;
}

}  // namespace

int RunShellProgram(const std::string& program) {
    // As system() does: the keyboard's signals are the shell's business while it runs.
    struct sigaction ignore {
    }, oldInt{}, oldQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);

    const int term = terminalFd();
    // The child reports a failed exec through this pipe; a successful one closes it.
    int report[2];
    bool haveReport = pipe2(report, O_CLOEXEC) == 0;

    int status = -1;
    pid_t child = fork();
    if (child == 0) {
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGQUIT, &oldQuit, nullptr);
        // The shell talks to the terminal even when the program's own streams are redirected.
        if (isatty(term))
            for (int fd = 0; fd <= 2; ++fd)
                if (!isatty(fd)) dup2(term, fd);
        // The program is started by its name alone: no command line, nothing interpreted.
        execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        int err = errno;
        if (haveReport) {
            ssize_t n = write(report[1], &err, sizeof err);
            (void)n;
        }
        _exit(127);
    }
    if (haveReport) close(report[1]);
    if (child > 0) {
        int execError = 0;
        bool execFailed = false;
        if (haveReport) {
            ssize_t n;
            while ((n = read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
            }
            execFailed = n == static_cast<ssize_t>(sizeof execError);
        }
        int raw = 0;
        while (waitpid(child, &raw, 0) < 0 && errno == EINTR) {
        }
        if (!execFailed) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    if (haveReport) close(report[0]);

    // A job-control shell may leave another process group in the terminal's foreground.
    if (isatty(term) && tcgetpgrp(term) != getpgrp()) {
        struct sigaction ttou {
        }, oldTtou{};
        ttou.sa_handler = SIG_IGN;
        sigemptyset(&ttou.sa_mask);
        sigaction(SIGTTOU, &ttou, &oldTtou);
        tcsetpgrp(term, getpgrp());
        sigaction(SIGTTOU, &oldTtou, nullptr);
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return status;
}

void DosShell(Session& session) {
    ui::Application* app = session.App;
    if (!app) return;
    ui::Backend& backend = app->backend();
    backend.suspend();
    const int term = terminalFd();
    std::string notice = std::string(ShellNotice) + "\n";
    if (isatty(term)) {
        platform::Tty::instance().writeAll(notice);
    } else {
        std::fputs(notice.c_str(), stdout);
        std::fflush(stdout);
    }
    const std::string program = ShellProgram();
    int status = RunShellProgram(program);
    backend.resume();
    app->redrawAll();
    if (status < 0)
        ShowMessage(app, "The command shell " + program + " could not be started.", "Error");
}

}  // namespace vantrel
