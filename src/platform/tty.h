// The controlling terminal (/dev/tty): raw mode, whole writes, timed reads, size, and the
// one exit stack that puts the terminal back however the program ends.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::platform {

struct TtySize {
    int columns = 0;
    int rows = 0;
    int pixelWidth = 0;   // 0 when the terminal does not say
    int pixelHeight = 0;
};

class Tty {
public:
    // The process-wide terminal, opened on first use.
    static Tty& instance();

    // False when the process has no controlling terminal.
    bool available();

    // Raw mode (no echo, no line editing, no signals from keys, 8-bit clean). Its undo goes onto
    // the exit stack.
    bool enterRaw();
    void leaveRaw();

    // Writes every byte (retrying short writes); false when the terminal is gone.
    bool writeAll(std::string_view bytes);
    // Reads what arrives within timeoutMs (negative: wait for ever); empty on timeout.
    std::string readSome(int timeoutMs);

    TtySize size();
    int fd() const { return fd_; }

    // Pushes a sequence that undoes a mode just switched on (e.g. "\x1b[?1049l" after "?1049h").
    // Normal exit, a fatal signal or a crash write the undos in reverse order, then reset termios.
    void pushRestore(std::string_view undo);
    // Writes every pending undo now and empties the stack (normal exit, shell, suspend).
    void restoreAll();

private:
    Tty() = default;
    int fd_ = -1;
};

}  // namespace vantrel::platform
