#include "platform/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vantrel::platform {

namespace {

// Everything a signal handler touches lives here, written only outside signal context, in an
// order that leaves it consistent at every step.
constexpr std::size_t kEmergencyMax = 4096;
char g_emergency[2][kEmergencyMax];
std::size_t g_emergencyLen[2] = {0, 0};
std::atomic<int> g_emergencyIndex{0};
volatile sig_atomic_t g_fd = -1;
volatile sig_atomic_t g_raw = 0;
struct termios g_saved;
struct termios g_rawSettings;  // what enterRaw set

int g_wake[2] = {-1, -1};
volatile sig_atomic_t g_winch = 0;
volatile sig_atomic_t g_tstp = 0;
volatile sig_atomic_t g_cont = 0;

// Signals that end the program: the terminal is put back, then the signal does what it did
// before (the default action, or a sanitizer's report). Every signal whose default action ends
// the program is among them, the ones nobody sends on purpose (SIGPIPE, SIGUSR1, SIGALRM, ...)
// included.
constexpr int kEndingSignals[] = {SIGSEGV, SIGABRT, SIGBUS,   SIGFPE,    SIGILL,  SIGTERM,
                                  SIGHUP,  SIGINT,  SIGQUIT,  SIGPIPE,   SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGTRAP, SIGSYS,   SIGVTALRM, SIGPROF, SIGXCPU,
                                  SIGXFSZ, SIGIO,   SIGSTKFLT};
// Indexed by signal number, hence the check against 64 in endingHandler.
struct sigaction g_previous[64];
bool g_emergencyInstalled = false;
bool g_atexitRegistered = false;
bool g_watching = false;

void writeRaw(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Async-signal-safe: write, tcsetattr, sigaction and raise only.
void emergencyRestore() {
    int fd = g_fd;
    if (fd < 0) return;
    int i = g_emergencyIndex.load();
    // The undos go out before the settings are put back, the same order restoreAll() uses.
    writeRaw(fd, g_emergency[i], g_emergencyLen[i]);
    if (g_raw) {
        ::tcsetattr(fd, TCSAFLUSH, &g_saved);
        g_raw = 0;
    }
}

void endingHandler(int sig) {
    int saved = errno;
    emergencyRestore();
    // With the earlier action back in place, the signal raised below does not come to this handler
    // again.
    if (sig > 0 && sig < 64) ::sigaction(sig, &g_previous[sig], nullptr);
    errno = saved;
    ::raise(sig);  // delivered when this handler returns, with the earlier action
}

void wake() {
    if (g_wake[1] >= 0) {
        char c = 1;
        // The result is ignored: the pipe does not block, and when it is full it is already
        // readable, so the poll wakes anyway.
        [[maybe_unused]] ssize_t n = ::write(g_wake[1], &c, 1);
    }
}

void noteHandler(int sig) {
    int saved = errno;
    if (sig == SIGWINCH) g_winch = 1;
    if (sig == SIGTSTP) g_tstp = 1;
    if (sig == SIGCONT) g_cont = 1;
    // The flag is set before the byte is written, so a loop woken by the pipe finds the signal
    // noted.
    wake();
    errno = saved;
}

void installEmergency() {
    // A second run would store endingHandler as its own earlier action, and an ending signal would
    // then be raised over and over.
    if (g_emergencyInstalled) return;
    g_emergencyInstalled = true;
    for (int sig : kEndingSignals) {
        struct sigaction old {};
        ::sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;  // e.g. SIGHUP under nohup stays ignored
        // Stored before the handler goes in, because the handler may need it at once.
        g_previous[sig] = old;
        struct sigaction sa {};
        sa.sa_handler = endingHandler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;
        ::sigaction(sig, &sa, nullptr);
    }
}

void restoreAtExit() {
    Tty::instance().restoreAll();
}

void registerAtExit() {
    if (g_atexitRegistered) return;
    g_atexitRegistered = true;
    // Registered from a member of the instance, thus after its construction; exit work runs in
    // reverse order, so the Tty still exists when restoreAtExit runs.
    std::atexit(restoreAtExit);
}

void installNote(int sig) {
    struct sigaction sa {};
    sa.sa_handler = noteHandler;
    sigemptyset(&sa.sa_mask);
    // Interrupted reads and writes resume by themselves, but poll still returns early, which lets
    // readSome() end its wait.
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

}  // namespace

Tty& Tty::instance() {
    static Tty tty;
    return tty;
}

bool Tty::open() {
    // Only one attempt is made; a process that had no terminal then gets false from then on.
    if (triedOpen_) return fd_ >= 0;
    triedOpen_ = true;
    fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    g_fd = fd_;
    return fd_ >= 0;
}

bool Tty::available() {
    return open() && ::isatty(fd_);
}

bool Tty::enterRaw() {
    if (!available()) return false;
    if (g_raw) return true;
    struct termios t;
    if (::tcgetattr(fd_, &t) != 0) return false;
    g_saved = t;
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
    // Without output processing a line feed no longer returns to column 0, so text written in raw
    // mode must carry its own CR.
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    t.c_cflag |= CS8;
    // A read waits for at least one byte, with no timer; timeouts come from the poll in
    // readSome().
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    installEmergency();
    registerAtExit();
    if (::tcsetattr(fd_, TCSAFLUSH, &t) != 0) return false;
    g_rawSettings = t;
    g_raw = 1;
    return true;
}

void Tty::reapplyRaw() {
    if (!g_raw || fd_ < 0) return;
    ::tcsetattr(fd_, TCSANOW, &g_rawSettings);
}

void Tty::leaveRaw() {
    if (!g_raw || fd_ < 0) return;
    g_raw = 0;
    ::tcsetattr(fd_, TCSAFLUSH, &g_saved);
}

bool Tty::writeAll(std::string_view bytes) {
    if (!open()) return false;
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    while (n > 0) {
        ssize_t w = ::write(fd_, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            // If the descriptor does not block and the terminal is full, wait up to 100 ms for
            // room and try again; there is no overall limit.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                struct pollfd pfd {
                    fd_, POLLOUT, 0
                };
                ::poll(&pfd, 1, 100);
                continue;
            }
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

std::string Tty::readSome(int timeoutMs) {
    std::string out;
    if (!open()) return out;
    struct pollfd pfd {
        fd_, POLLIN, 0
    };
    int r = ::poll(&pfd, 1, timeoutMs < 0 ? -1 : timeoutMs);
    if (r <= 0 || !(pfd.revents & (POLLIN | POLLHUP | POLLERR))) return out;
    char buf[4096];
    // One read of at most 4096 bytes, so a long key sequence or paste may be spread over several
    // calls.
    ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n > 0) out.assign(buf, static_cast<std::size_t>(n));
    return out;
}

TtySize Tty::size() {
    TtySize s;
    if (!open()) return s;
    struct winsize ws {};
    if (::ioctl(fd_, TIOCGWINSZ, &ws) == 0) {
        s.columns = ws.ws_col;
        s.rows = ws.ws_row;
        s.pixelWidth = ws.ws_xpixel;
        s.pixelHeight = ws.ws_ypixel;
    }
    return s;
}

void Tty::rebuildEmergency() {
    // Fill the buffer the handler is not reading, then switch it over.
    int next = 1 - g_emergencyIndex.load();
    std::size_t len = 0;
    for (auto it = undos_.rbegin(); it != undos_.rend(); ++it) {
        // Undos are packed newest first, and packing stops at the first that does not fit. With
        // 100 bytes from the newest and 4000 from the one before, 4100 exceeds 4096, so that one
        // and those older are left out.
        if (len + it->size() > kEmergencyMax) break;
        std::memcpy(g_emergency[next] + len, it->data(), it->size());
        len += it->size();
    }
    // The length is set before the index is switched, so the handler never pairs new bytes with an
    // old length.
    g_emergencyLen[next] = len;
    g_emergencyIndex.store(next);
}

void Tty::pushRestore(std::string_view undo) {
    // Opening sets g_fd, without which emergencyRestore() does nothing.
    open();
    installEmergency();
    registerAtExit();
    undos_.emplace_back(undo);
    rebuildEmergency();
}

// May be called repeatedly: with the stack empty and raw mode off, nothing is written or changed,
// so the call at exit does no harm after an earlier one.
void Tty::restoreAll() {
    std::string all;
    for (auto it = undos_.rbegin(); it != undos_.rend(); ++it) all += *it;
    undos_.clear();
    rebuildEmergency();
    if (!all.empty()) writeAll(all);
    leaveRaw();
}

void Tty::watchSignals() {
    if (g_watching) return;
    g_watching = true;
    // The pipe is made before the handlers go in. If that fails, signals are still noted but
    // wakeFd() gives -1.
    if (g_wake[0] < 0 && ::pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) g_wake[0] = g_wake[1] = -1;
    installNote(SIGWINCH);
    installNote(SIGTSTP);
    installNote(SIGCONT);
}

int Tty::wakeFd() const {
    return g_wake[0];
}

TtySignals Tty::takeSignals() {
    if (g_wake[0] >= 0) {
        char buf[64];
        // Emptied before the flags are read: a signal arriving in between leaves its byte behind,
        // and the next poll wakes once more.
        while (::read(g_wake[0], buf, sizeof buf) > 0) {
        }
    }
    TtySignals s;
    s.resized = g_winch != 0;
    s.stopRequested = g_tstp != 0;
    s.continued = g_cont != 0;
    g_winch = 0;
    g_tstp = 0;
    g_cont = 0;
    return s;
}

void Tty::stopProcess() {
    struct sigaction dfl {
    }, old{};
    // noteHandler would only set a flag, so the default action has to be in place for the process
    // to stop.
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(SIGTSTP, &dfl, &old);
    sigset_t set, prev;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &set, &prev);
    ::raise(SIGTSTP);  // the process stops here until SIGCONT
    ::sigprocmask(SIG_SETMASK, &prev, nullptr);
    ::sigaction(SIGTSTP, &old, nullptr);
    // The stop has been carried out, so an earlier request is dropped. g_cont stays set if SIGCONT
    // is watched, which lets the loop see that the process ran on.
    g_tstp = 0;
}

}  // namespace vantrel::platform
