// vantshow on a pseudo-terminal that, as over ssh, tells no pixel size in its window size: the
// program asks for the cell size (CSI 16 t), and the kitty picture it sends is scaled to cells
// of the size this terminal answers, naming the cells it covers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gfx/picture_fit.h"
#include "pcx_samples.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

const std::string kProgram = std::string(VANTREL_BUILD_DIR) + "/vantshow";

// The program runs with the pty as its controlling terminal; the test plays the terminal,
// answering each question as `answer` says, and keeps all that was written.
struct PtyRun {
    std::string output;
    std::vector<std::string> questions;
    int exitCode = -1;
};

PtyRun runOnPty(const std::string& folder, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, unsigned short columns,
                unsigned short rows, const std::function<std::string(const std::string&)>& answer) {
    PtyRun run;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return run;
    const std::string slaveName = ::ptsname(master);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int slave = ::open(slaveName.c_str(), O_RDWR);  // becomes the controlling tty
        if (slave < 0) ::_exit(120);
        winsize ws{};
        ws.ws_col = columns;
        ws.ws_row = rows;  // no pixel size
        ::ioctl(slave, TIOCSWINSZ, &ws);
        ::dup2(slave, 0);
        ::dup2(slave, 1);
        ::dup2(slave, 2);
        if (::chdir(folder.c_str()) != 0) ::_exit(121);
        std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        ::execve(kProgram.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::size_t asked = 0;  // the output up to here has been answered
    int status = 0;
    bool ended = false;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
            char buffer[65536];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
        }
        // A question ends with "c" (device attributes): answer what came since the last one.
        const std::size_t end = run.output.find("\x1b[c", asked);
        if (end != std::string::npos) {
            const std::string question = run.output.substr(asked, end + 3 - asked);
            run.questions.push_back(question);
            const std::string reply = answer(question);
            if (::write(master, reply.data(), reply.size()) < 0) break;
            asked = end + 3;
        }
        if (!ended && ::waitpid(child, &status, WNOHANG) == child) ended = true;
        if (ended && !(p.revents & POLLIN)) break;
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    } else if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    ::close(master);
    return run;
}

TEST(VantshowPty, AsksForTheCellSizeAndScalesThePictureToTheAnsweredCells) {
    if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << kProgram << " is not built";
    test::TempDir dir;
    dir.write("PIC.PCX", test::PcxFile(80, std::vector<std::uint8_t>(48, 0), {}));
    const PtyRun run =
        runOnPty(dir.path().string(), {"PIC", "t"},
                 {"TERM=xterm-256color", "VANTREL_GRAPHICS=kitty", "VANTSHOW_TOKEN=t"}, 80, 25,
                 [](const std::string& question) {
                     // Cells of 8 x 16 pixels, then the device attributes.
                     if (question.find("\x1b[16t") == std::string::npos)
                         return std::string("\x1b[?62c");
                     return std::string("\x1b[6;16;8t\x1b[?62c");
                 });
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.questions.size(), 1u) << testing::PrintToString(run.output.substr(0, 200));
    EXPECT_NE(run.questions[0].find("\x1b[16t\x1b[14t"), std::string::npos);
    const gfx::Rect cells = gfx::fitFourByThree(80, 25, 8.0 / 16.0);
    const std::string placed =
        "s=" + std::to_string(cells.width * 8) + ",v=" + std::to_string(cells.height * 16) +
        ",c=" + std::to_string(cells.width) + ",r=" + std::to_string(cells.height);
    EXPECT_NE(run.output.find(placed), std::string::npos)
        << placed << " in " << testing::PrintToString(run.output.substr(0, 300));
}

}  // namespace
}  // namespace vantrel
