// RunCapturedCommand: fork, the shell in a group of its own, both pipes read with poll until
// they close or the time is up.
#include "platform/captured_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrel::platform {
namespace {

constexpr std::size_t kErrorKept = 16 * 1024;
constexpr std::size_t kErrorLine = 200;

std::string firstLine(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        if (end > at) return text.substr(at, std::min(end - at, kErrorLine));
        at = end + 1;
    }
    return {};
}

void closeBoth(int fds[2]) {
    if (fds[0] >= 0) ::close(fds[0]);
    if (fds[1] >= 0) ::close(fds[1]);
}

}  // namespace

CapturedRun RunCapturedCommand(
    const std::string& command, std::chrono::milliseconds timeLimit, std::size_t outputLimit,
    const std::vector<std::pair<std::string, std::string>>& environment) {
    CapturedRun run;
    int out[2] = {-1, -1}, err[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        run.errorLine = std::strerror(errno);
        closeBoth(out);
        closeBoth(err);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.errorLine = std::strerror(errno);
        closeBoth(out);
        closeBoth(err);
        return run;
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        const int in = ::open("/dev/null", O_RDONLY);
        if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0)
            ::_exit(126);
        ::signal(SIGPIPE, SIG_DFL);
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::setpgid(pid, pid);  // also here, so that the kill below reaches the group at once
    run.started = true;
    ::close(out[1]);
    ::close(err[1]);
    std::string errors;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    bool kill = false;
    char buffer[1 << 16];
    while (open > 0 && !kill) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timedOut = kill = true;
            break;
        }
        const int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        for (pollfd& p : fds) {
            if (p.fd < 0 || (p.revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) continue;
                ::close(p.fd);
                p.fd = -1;
                --open;
                continue;
            }
            if (p.fd == out[0]) {
                if (run.output.size() + static_cast<std::size_t>(n) > outputLimit) {
                    run.outputTooLarge = kill = true;
                    break;
                }
                run.output.append(buffer, static_cast<std::size_t>(n));
            } else if (errors.size() < kErrorKept) {
                errors.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    // The group goes while its leader is not yet waited for, so its number names no other.
    if (kill) ::kill(-pid, SIGKILL);
    for (pollfd& p : fds)
        if (p.fd >= 0) ::close(p.fd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && !kill) run.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.errorLine = firstLine(errors);
    return run;
}

}  // namespace vantrel::platform
