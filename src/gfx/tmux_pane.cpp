// Asking tmux where the pane is.
#include "gfx/tmux_pane.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>

namespace vantrel::gfx {
namespace {

bool number(const std::string& text, int& value) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    value = std::stoi(text);
    return true;
}

// Runs tmux with `args` (no shell between) and answers what it wrote, "" on any failure.
std::string tmuxAnswer(const char* const* args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::dup2(fds[1], 1);
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 2);
        }
        ::execvp("tmux", const_cast<char* const*>(args));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n > 0 && out.size() < 4096) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || (n < 0 && errno != EINTR)) {
            break;
        }
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

}  // namespace

CellOrigin paneOriginFromFormat(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string left, top, status, position;
    in >> left >> top >> status >> position;
    CellOrigin origin;
    if (!number(left, origin.column) || !number(top, origin.row)) return {};
    int lines = status == "on" ? 1 : 0;
    if (status != "on" && status != "off" && !number(status, lines)) lines = 0;
    if (position == "top") origin.row += lines;
    return origin;
}

CellOrigin tmuxPaneOrigin() {
    const char* pane = std::getenv("TMUX_PANE");
    const std::string target = pane != nullptr ? pane : "";
    const char* format = "#{pane_left} #{pane_top} #{status} #{status-position}";
    const char* withPane[] = {"tmux", "display-message", "-p", "-t", target.c_str(), format,
                              nullptr};
    const char* current[] = {"tmux", "display-message", "-p", format, nullptr};
    return paneOriginFromFormat(tmuxAnswer(target.empty() ? current : withPane));
}

}  // namespace vantrel::gfx
