#include "cli_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "cli/command_line.h"
#include "db/database.h"
#include "db/program_state.h"
#include "db/user_layout.h"
#include "platform/file_seam.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace vantrel::test {

std::string VantrelProgram() {
    return std::string(VANTREL_BUILD_DIR) + "/vantrel";
}

CliRun RunVantrel(const std::vector<std::string>& arguments, const CliOptions& options) {
    CliRun run;
    TempDir capture;
    const std::string outPath = capture.prefix() + "out";
    const std::string errPath = capture.prefix() + "err";

    std::map<std::string, std::optional<std::string>> settings = {
        {"PATH", "/usr/bin:/bin"}, {"HOME", capture.path().string()}};
    for (const auto& [name, value] : options.environment) settings[name] = value;
    std::vector<std::string> env;
    for (const auto& [name, value] : settings) {
        if (value) env.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{VantrelProgram()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        const int in = open(options.stdinFile.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(125);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (!options.workingDir.empty() && chdir(options.workingDir.c_str()) != 0) _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) return run;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = readFileBytes(outPath);
    run.err = readFileBytes(errPath);
    return run;
}

ForeignHolder::ForeignHolder(const std::string& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
}

void ForeignHolder::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

CliDatabase::CliDatabase() {
    std::filesystem::create_directories(dataDir);
    writeSettings(0);
    writeIndex({StockEntry::padded("FTSE 100", "######"),
                StockEntry::padded("Big Hill Mining Co.", "BHM"),
                StockEntry::padded("Flounder Corporation", "FCO")});
    writePrices("BHM", bhmDays);
}

void CliDatabase::writeSettings(std::uint16_t dateFormat) const {
    StartupSettings s;
    s.Country = 27;
    s.DataPath = dataDir;
    s.SortOrder = 'N';
    s.DateFormat = dateFormat;
    const auto bytes = s.encode();
    writeFileBytes(dir.prefix() + "startup.dat", std::string(bytes.begin(), bytes.end()));
}

void CliDatabase::writeTickerDateLayout() const {
    UserLayout layout;
    layout.DateLayout = "YYYY-MM-DD";
    layout.DatePos = "2";
    layout.TickerPos = "1";
    layout.HighPos = "3";
    layout.LowPos = "4";
    layout.ClosePos = "5";
    layout.VolumePos = "6";
    layout.LayoutFlags = UserLayout::CommaDelimited;
    const auto bytes = layout.encode();
    writeFileBytes(dataDir + "user.def", std::string(bytes.begin(), bytes.end()));
}

CliRun CliDatabase::run(const std::vector<std::string>& arguments,
                        std::map<std::string, std::optional<std::string>> environment) const {
    return RunVantrel(arguments, CliOptions{.workingDir = start(), .environment = environment});
}

void InProcessCli::TearDown() {
    platform::setFileOpHook({});
    unsetenv("VANTREL_LOCK");
}

int InProcessCli::runHere(const std::vector<std::string>& words, std::string& err) const {
    // In the start folder, and back again: the test binary's own folder stays its own.
    ScopedCwd in(dir.path());
    std::ostringstream out, errors;
    const int code = cli::RunCommandLine(words, out, errors);
    err = errors.str();
    return code;
}

}  // namespace vantrel::test
