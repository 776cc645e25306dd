#include "terminal/tmux_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vantrel::test {

namespace {

// Longest a single tmux command may take; a stuck one is killed.
constexpr int kCommandMs = 5000;

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::vector<char*> argvOf(const std::vector<std::string>& args) {
    std::vector<char*> out;
    // The pointers borrow the strings in args, which must outlive the result and stay unchanged;
    // the closing null pointer is what execvp requires.
    for (const auto& a : args) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Runs a program with arguments (no shell), stdin and stderr on /dev/null, stdout collected.
// The pipe is close-on-exec, so a daemon the program leaves behind (the tmux server) does not
// hold it open; and reading stops when the program has ended or after kCommandMs.
int runProgram(const std::vector<std::string>& args, std::string* out) {
    int pipeFd[2];
    if (::pipe2(pipeFd, O_CLOEXEC) != 0) return -1;
    std::vector<char*> argv = argvOf(args);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFd[0]);
        ::close(pipeFd[1]);
        return -1;
    }
    if (pid == 0) {
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(pipeFd[1], 1);
        ::dup2(null, 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFd[1]);
    std::string text;
    const std::int64_t until = nowMs() + kCommandMs;
    int status = 0;
    bool reaped = false;
    for (;;) {
        struct pollfd pfd {
            pipeFd[0], POLLIN, 0
        };
        // Waits in slices of 50 ms, so the child's end and the time limit are still looked at
        // while the pipe is silent.
        int r = ::poll(&pfd, 1, 50);
        if (r > 0) {
            char buf[4096];
            ssize_t n = ::read(pipeFd[0], buf, sizeof buf);
            if (n > 0) {
                text.append(buf, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0) break;  // every writer is gone
        }
        if (!reaped && ::waitpid(pid, &status, WNOHANG) == pid) {
            reaped = true;
            // Whatever the program wrote is in the pipe already; take it and stop.
            ::fcntl(pipeFd[0], F_SETFL, O_NONBLOCK);
            char buf[4096];
            ssize_t n;
            while ((n = ::read(pipeFd[0], buf, sizeof buf)) > 0)
                text.append(buf, static_cast<std::size_t>(n));
            break;
        }
        if (nowMs() >= until) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    ::close(pipeFd[0]);
    // The child is still uncollected when the pipe closed first or the time ran out; waiting here
    // leaves no zombie.
    if (!reaped) ::waitpid(pid, &status, 0);
    if (out) *out = text;
    // -1 stands for a program ended by a signal, a timeout kill included; 127 also comes from a
    // failed execvp.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

bool TmuxSession::tmuxInstalled() {
    return runProgram({"tmux", "-V"}, nullptr) == 0;
}

TmuxSession::TmuxSession(int columns, int rows) : columns_(columns), rows_(rows) {
    static std::atomic<int> counter{0};
    // The process id and a counter make the socket name differ between test processes and between
    // sessions in one process: for process 42 the first two end in 42-0 and 42-1.
    socket_ = "vantrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    dir_.write("tmux.conf",
               "set -g status off\n"
               "set -g remain-on-exit on\n"
               "set -s escape-time 5\n"
               "set -g history-limit 0\n");
    startWatchdog();
}

TmuxSession::~TmuxSession() {
    tmux({"kill-server"});
    if (watchdogFd_ >= 0) ::close(watchdogFd_);  // the watchdog finds no server and ends
    if (watchdog_ <= 0) return;
    // The wait for the watchdog is bounded; after kCommandMs it is killed and then collected.
    const std::int64_t until = nowMs() + kCommandMs;
    while (::waitpid(watchdog_, nullptr, WNOHANG) == 0) {
        if (nowMs() >= until) {
            ::kill(watchdog_, SIGKILL);
            ::waitpid(watchdog_, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The child blocks reading a pipe whose write end this process keeps. When this process ends in
// any way, the kernel closes that end, the read returns 0 and the child turns into the kill-server
// command.
void TmuxSession::startWatchdog() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<std::string> args = {"tmux", "-L", socket_, "kill-server"};
    std::vector<char*> argv = argvOf(args);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (pid == 0) {
        // Keep only the read end: other sessions' write ends must not be held open here.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != fds[0]) ::close(fd);
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        char c;
        while (::read(fds[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[0]);
    watchdog_ = pid;
    watchdogFd_ = fds[1];
}

int TmuxSession::tmux(const std::vector<std::string>& args, std::string* out) const {
    std::vector<std::string> argv = {"tmux", "-L", socket_, "-f", dir_.prefix() + "tmux.conf"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProgram(argv, out);
}

bool TmuxSession::start(const std::string& shellCommand, const std::string& workDir) {
    std::vector<std::string> args = {
        "new-session",        "-d", "-s", "t", "-x", std::to_string(columns_), "-y",
        std::to_string(rows_)};
    if (!workDir.empty()) {
        args.push_back("-c");
        args.push_back(workDir);
    }
    // As a single argument the command is run by tmux through a shell, so it may hold quotes,
    // redirections and several commands.
    args.push_back(shellCommand);
    return tmux(args) == 0;
}

bool TmuxSession::sendKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys", "-t", "t"};
    args.insert(args.end(), keys.begin(), keys.end());
    return tmux(args) == 0;
}

bool TmuxSession::sendText(const std::string& text) {
    // -l sends the text literally, so "Enter" is typed as five letters instead of pressing the
    // key.
    return tmux({"send-keys", "-t", "t", "-l", text}) == 0;
}

std::string TmuxSession::capture() const {
    std::string out;
    tmux({"capture-pane", "-p", "-t", "t"}, &out);
    return out;
}

bool TmuxSession::waitUntil(const std::function<bool()>& done, int timeoutMs) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The condition is tested before the clock, so it runs at least once even with a limit of
        // 0.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool TmuxSession::waitFor(const std::string& text, int timeoutMs) const {
    return waitUntil([&] { return capture().find(text) != std::string::npos; }, timeoutMs);
}

bool TmuxSession::waitForGone(const std::string& text, int timeoutMs) const {
    return waitUntil([&] { return capture().find(text) == std::string::npos; }, timeoutMs);
}

std::string TmuxSession::format(const std::string& fmt) const {
    std::string out;
    tmux({"display-message", "-p", "-t", "t", fmt}, &out);
    return trimmed(out);
}

bool TmuxSession::waitForExit(int timeoutMs) const {
    return waitUntil([&] { return format("#{pane_dead}") == "1"; }, timeoutMs);
}

std::optional<int> TmuxSession::exitCode() const {
    // The pane stays after its program ends because of remain-on-exit, so pane_dead can be read;
    // nullopt means still running or no status given.
    if (format("#{pane_dead}") != "1") return std::nullopt;
    std::string s = format("#{pane_dead_status}");
    if (s.empty()) return std::nullopt;
    return std::stoi(s);
}

bool TmuxSession::hangUp() {
    return tmux({"kill-pane", "-t", "t"}) == 0;
}

bool TmuxSession::pipeOutput(const std::string& file) {
    return tmux({"pipe-pane", "-O", "-t", "t", "cat >> '" + file + "'"}) == 0;
}

bool TmuxSession::resize(int columns, int rows) {
    // Stored as well, so that a later start() uses the new size.
    columns_ = columns;
    rows_ = rows;
    return tmux({"resize-window", "-t", "t", "-x", std::to_string(columns), "-y",
                 std::to_string(rows)}) == 0;
}

std::string TmuxSession::describe() const {
    return "pane (alternate screen " + format("#{alternate_on}") + ", cursor " +
           format("#{cursor_flag}") + " at " + format("#{cursor_x},#{cursor_y}") + ", dead " +
           format("#{pane_dead}") + "):\n" + capture();
}

}  // namespace vantrel::test
