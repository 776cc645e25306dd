// The controlling terminal (/dev/tty): raw mode, whole writes, timed reads, size, and the
// one exit stack that puts the terminal back however the program ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform {

struct TtySize {
    int columns = 0;
    int rows = 0;
    int pixelWidth = 0;  // 0 when the terminal does not say
    int pixelHeight = 0;
};

// Signals that arrived since the last look; the program's loop acts on them.
struct TtySignals {
    bool resized = false;        // SIGWINCH
    bool stopRequested = false;  // SIGTSTP sent from outside (kill -TSTP, a job-control shell)
    bool continued = false;      // SIGCONT: the process ran on after a stop
};

class Tty {
  public:
    // The process-wide terminal, opened on first use.
    static Tty& instance();

    // False when the process has no controlling terminal.
    bool available();

    // Raw mode (no echo, no line editing, no signals from keys, no flow control, 8-bit clean).
    // Its undo goes onto the exit stack.
    bool enterRaw();
    void leaveRaw();
    // Sets raw mode again after something else changed the settings behind the program's
    // back (a shell resets them when a job is stopped from outside and put back in front).
    void reapplyRaw();

    // Writes every byte (retrying short writes); false when the terminal is gone.
    bool writeAll(std::string_view bytes);
    // Reads what arrives within timeoutMs (negative: wait for ever); empty on timeout or when a
    // signal cut the wait short.
    std::string readSome(int timeoutMs);

    TtySize size();
    int fd() const { return fd_; }

    // Pushes a sequence that undoes a mode just switched on (e.g. "\x1b[?1049l" after "?1049h").
    // Normal exit, a fatal signal or a crash write the undos in reverse order, then reset termios.
    void pushRestore(std::string_view undo);
    // Writes every pending undo now, empties the stack and leaves raw mode (normal exit, shell,
    // suspend).
    void restoreAll();

    // Starts watching SIGWINCH, SIGTSTP and SIGCONT: their handlers only note the signal and
    // write a byte to a wake-up pipe, whose read end wakeFd() gives for poll().
    void watchSignals();
    int wakeFd() const;
    // The signals noted since the last call (the wake-up pipe is emptied).
    TtySignals takeSignals();

    // Stops the process as Ctrl+Z does in a shell and returns once it is continued. The caller
    // gives the terminal back first (restoreAll) and takes it again afterwards.
    void stopProcess();

  private:
    Tty() = default;
    bool open();
    void rebuildEmergency();

    int fd_ = -1;
    bool triedOpen_ = false;
    std::vector<std::string> undos_;
};

}  // namespace vantrel::platform
