// Paired runs, whole-program runs and the table.
#include "paired_runs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace vantrel::bench {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<TableLine>& table() {
    static std::vector<TableLine> lines;
    return lines;
}

// This process's environment with `extra` ("NAME=value") put in, replacing the same names.
// TMUX and STY go: the programs run on a terminal of their own.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> out;
    auto named = [](const std::string& entry, const std::string& other) {
        const std::size_t eq = other.find('=');
        return entry.compare(0, eq + 1, other, 0, eq + 1) == 0;
    };
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("TMUX=") || entry.starts_with("STY=")) continue;
        if (std::any_of(extra.begin(), extra.end(),
                        [&](const std::string& x) { return named(entry, x); }))
            continue;
        out.push_back(entry);
    }
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

std::string formatted(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value);
    return text;
}

std::string spreadText(const std::vector<double>& values) {
    const Spread s = spreadOf(values);
    return formatted(s.median) + " (" + formatted(s.min) + "-" + formatted(s.max) + ")";
}

}  // namespace

Spread spreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.min = values.front();
    s.max = values.back();
    s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return s;
}

void reportLine(benchmark::State& state, TableLine line) {
    auto put = [&state](const std::string& name, const std::vector<double>& values) {
        if (values.empty()) return;
        const Spread s = spreadOf(values);
        state.counters[name] = s.median;
        state.counters[name + "_min"] = s.min;
        state.counters[name + "_max"] = s.max;
    };
    put("now", line.now);
    put("ref", line.referenceRuns);
    put("ratio", line.ratios);
    table().push_back(std::move(line));
}

double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void runPairs(TableLine& line, int pairs, const std::function<double()>& reference,
              const std::function<double()>& work) {
    for (int i = 0; i < pairs; ++i) {
        const double r = reference();
        const double w = work();
        line.referenceRuns.push_back(1000 * r);
        line.now.push_back(1000 * w);
        line.ratios.push_back(w / r);
    }
}

double runProcess(const std::vector<std::string>& arguments, const std::string& directory,
                  const std::string& output, const std::vector<std::string>& environment) {
    std::vector<std::string> args = arguments;
    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> argv = pointersTo(args), envp = pointersTo(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench: %s failed (status %d)\n", arguments[0].c_str(), status);
        std::abort();
    }
    return seconds;
}

TerminalRun runOnTerminal(const std::vector<std::string>& arguments, const std::string& directory,
                          const std::vector<std::string>& environment,
                          const std::function<bool(std::string_view)>& reached, int timeoutMs) {
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::abort();
    const std::string slave = ptsname(master);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ioctl(master, TIOCSWINSZ, &size);
    std::vector<std::string> args = arguments;
    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> argv = pointersTo(args), envp = pointersTo(env);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int tty = open(slave.c_str(), O_RDWR);  // becomes the controlling terminal
        if (tty < 0 || chdir(directory.c_str()) != 0) _exit(127);
        dup2(tty, 0);
        dup2(tty, 1);
        dup2(tty, 2);
        if (tty > 2) close(tty);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    char buffer[65536];
    while (!run.reached) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) break;
        run.bytes.append(buffer, static_cast<std::size_t>(got));
        run.reached = reached(run.bytes);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    kill(pid, SIGKILL);
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

std::string builtProgram(const std::string& name) {
    return std::string(VANTREL_BUILD_DIR) + "/" + name;
}

void printTable() {
    if (table().empty()) return;
    std::printf("\n| work | now | reference | ratio now (min-max) | goal |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const TableLine& l : table()) {
        std::printf(
            "| %s | %s %s | %s: %s | %s | %s |\n", l.work.c_str(), spreadText(l.now).c_str(),
            l.unit.c_str(), l.reference.c_str(),
            l.referenceRuns.empty() ? "-" : (spreadText(l.referenceRuns) + " " + l.unit).c_str(),
            l.ratios.empty() ? "-" : (spreadText(l.ratios) + " x").c_str(), l.goal.c_str());
    }
}

}  // namespace vantrel::bench
