/*
 * RunProgram starts a child with its output on a pipe, reads that pipe until it closes or the
 * deadline passes, then reaps the child and turns its status into a ProgramRun. The child's
 * environment is the caller's own with the options laid over it. Shell is separate: it hands a
 * command line to the system shell and reports whether that succeeded.
 */
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace vantrel::test {

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramOptions& options) {
    ProgramRun run;
    int pipeFds[2];
    // The close-on-exec flag drops both pipe descriptors at execve; the dup2 copies on 1 and 2
    // don't inherit it, so just those reach the program.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (options.environment.count(name) == 0) env.push_back(entry);
    }
    for (const auto& [name, value] : options.environment) {
        if (value) env.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Everything that allocates is done before the fork, so the child makes nothing but plain
    // system calls until execve.
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();  // no controlling terminal: the child cannot reach whatever runs the tests
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, 0);
        if (!options.workingDir.empty() && chdir(options.workingDir.c_str()) != 0) _exit(126);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // Without this close the parent would itself hold a write end, and read would never report the
    // end of the output.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return run;
    }

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the time left is worked out
        // afresh.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!run.timedOut && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

bool Shell(const std::string& commandLine) {
    return std::system(commandLine.c_str()) == 0;
}

}  // namespace vantrel::test
