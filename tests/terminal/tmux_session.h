// A program running in a detached tmux session of a chosen size: type keys into it, read its
// screen, wait for text, learn its exit code. The terminal tests drive real programs with it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vantrel::test {

class TmuxSession {
  public:
    // Whether tmux can be run here (the tests skip without it).
    static bool tmuxInstalled();

    // A tmux server of its own on a private socket (no status line, so the pane is the whole
    // window; Esc forwarded after 5 ms; panes stay readable after their program ends). The
    // server is killed when the session object goes, and also by a watchdog process if the
    // test process dies first, so no server outlives its test.
    explicit TmuxSession(int columns = 80, int rows = 25);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Starts `shellCommand` (run by sh -c) in the session's only pane, in workDir if given.
    bool start(const std::string& shellCommand, const std::string& workDir = "");

    // Sends keys by tmux's names ("F1", "M-x", "M-F3", "Escape", "Enter", "C-c", "Up").
    bool sendKeys(const std::vector<std::string>& keys);
    // Types text literally (UTF-8 as it stands).
    bool sendText(const std::string& text);

    // The pane's text now, one line per row, lines joined by "\n".
    std::string capture() const;
    // Waits until the pane shows `text`; false after timeoutMs.
    bool waitFor(const std::string& text, int timeoutMs = kWaitMs) const;
    // Waits until the pane no longer shows `text`; false after timeoutMs.
    bool waitForGone(const std::string& text, int timeoutMs = kWaitMs) const;
    // Waits until `done` is true; false after timeoutMs.
    bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs) const;

    // The value of a tmux format for the pane, e.g. "#{alternate_on}", "#{cursor_flag}".
    std::string format(const std::string& fmt) const;
    // Waits until the pane's program has ended; then exitCode() gives its status.
    bool waitForExit(int timeoutMs = kWaitMs) const;
    std::optional<int> exitCode() const;

    // Closes the pane's terminal under its program, as closing a terminal window does.
    bool hangUp();

    // Appends every byte the pane's program writes from now on to `file`.
    bool pipeOutput(const std::string& file);

    // Changes the window's size, as a user resizing the terminal window would.
    bool resize(int columns, int rows);

    // The pane text and state, for failure messages.
    std::string describe() const;

    // How long a wait for the program lasts before a test gives up.
    static constexpr int kWaitMs = 5000;

  private:
    // Runs tmux with this session's socket; returns its exit status, its output in *out.
    int tmux(const std::vector<std::string>& args, std::string* out = nullptr) const;
    void startWatchdog();

    TempDir dir_;
    std::string socket_;
    int columns_, rows_;
    pid_t watchdog_ = -1;
    int watchdogFd_ = -1;  // the write end the watchdog waits on
};

}  // namespace vantrel::test
