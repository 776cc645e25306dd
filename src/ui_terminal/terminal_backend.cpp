#include "ui_terminal/terminal_backend.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "ui_terminal/frame_layout.h"

namespace vantrel::ui::terminal {

namespace {

// Modes taken at start, each with its undo. Bracketed paste is switched off so that pasted
// text arrives as typed keys.
struct Mode {
    const char* on;
    const char* off;
};
constexpr Mode kMouseMode = {"\x1b[?1000h\x1b[?1002h\x1b[?1006h",
                             "\x1b[?1006l\x1b[?1002l\x1b[?1000l"};  // SGR mouse, drags
constexpr Mode kModes[] = {
    {"\x1b[?1049h", "\x1b[?1049l"},             // alternate screen
    {"\x1b[?7l", "\x1b[?7h"},                   // no automatic wrap
    {"\x1b[?25l", "\x1b[0m\x1b[0 q\x1b[?25h"},  // cursor hidden until wanted
    kMouseMode,
    {"\x1b[?2004l", ""},  // bracketed paste off
    // xterm sends Alt+letter as a character with the eighth bit set unless told to send Esc
    // first; its own setting is saved and given back.
    {"\x1b[?1036s\x1b[?1036h", "\x1b[?1036r"},
};

// Left to the terminal, the mouse selects and pastes text as it does in a shell.
bool wanted(const Mode& mode, bool mouse) {
    return mouse || mode.on != kMouseMode.on;
}

constexpr KeyCode kCtrlZ = 0x2C1A;

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool mouseWantedByEnvironment() {
    const char* setting = std::getenv("VANTREL_MOUSE");
    if (setting == nullptr) return true;
    const std::string value = setting;
    return value != "off" && value != "0" && value != "no";
}

TerminalBackend::TerminalBackend(bool mouse)
    : tty_(platform::Tty::instance()), renderer_(colourModeFromEnvironment()), mouse_(mouse) {
    renderer_.setBackgroundErase(backgroundEraseFromEnvironment());
}

TerminalBackend::~TerminalBackend() {
    stop();
}

bool TerminalBackend::start() {
    if (started_) return true;
    if (!tty_.available()) return false;
    tty_.watchSignals();
    tty_.takeSignals();
    takeModes();
    // Whether the terminal has left and right margins and repeats characters: the answers come
    // with the input. The questions go before the first frame, which clears what they wrote.
    tty_.writeAll(TerminalAnswers::questions());
    started_ = true;
    suspended_ = false;
    platform::TtySize s = tty_.size();
    termColumns_ = s.columns > 0 ? s.columns : kMinColumns;
    termRows_ = s.rows > 0 ? s.rows : kMinRows;
    renderer_.invalidate();
    if (haveLast_) draw();
    return true;
}

void TerminalBackend::stop() {
    if (!started_) return;
    if (!suspended_) tty_.restoreAll();
    started_ = false;
    suspended_ = false;
}

void TerminalBackend::noteAnswers(std::string_view bytes) {
    answers_.feed(bytes);
    renderer_.setLeftRightMargins(answers_.margins().value_or(false));
    renderer_.setRepeat(answers_.repeats().value_or(false));
}

void TerminalBackend::takeModes() {
    tty_.enterRaw();
    for (const Mode& m : kModes) {
        if (*m.off && wanted(m, mouse_)) tty_.pushRestore(m.off);
    }
    sendModes();
}

void TerminalBackend::sendModes() {
    std::string on;
    for (const Mode& m : kModes) {
        if (wanted(m, mouse_)) on += m.on;
    }
    tty_.writeAll(on);
}

int TerminalBackend::columns() const {
    return termColumns_;
}
int TerminalBackend::rows() const {
    return termRows_;
}

void TerminalBackend::present(const ScreenBuffer& screen, const CursorState& cursor) {
    last_ = screen;
    lastCursor_ = cursor;
    haveLast_ = true;
    draw();
}

void TerminalBackend::draw() {
    if (!started_ || suspended_) return;
    std::string bytes;
    if (last_.width() == termColumns_ && last_.height() == termRows_) {
        bytes = renderer_.render(last_, lastCursor_);
    } else {
        bytes = renderer_.render(fitFrame(last_, termColumns_, termRows_), lastCursor_);
    }
    if (!bytes.empty()) tty_.writeAll(bytes);
}

void TerminalBackend::invalidate() {
    renderer_.invalidate();
}

void TerminalBackend::updateSize() {
    platform::TtySize s = tty_.size();
    int c = s.columns > 0 ? s.columns : kMinColumns;
    int r = s.rows > 0 ? s.rows : kMinRows;
    if (c == termColumns_ && r == termRows_) return;
    termColumns_ = c;
    termRows_ = r;
    // The terminal rearranges its contents on a resize: what it shows is no longer known.
    renderer_.invalidate();
    queue_.push_back(Event::broadcast(cm::ScreenResized));
    draw();
}

void TerminalBackend::stopForCtrlZ() {
    suspend();
    tty_.stopProcess();
    tty_.takeSignals();  // the SIGCONT that woke us is answered by resume()
    resume();
}

void TerminalBackend::handleSignals() {
    platform::TtySignals s = tty_.takeSignals();
    if (s.stopRequested && !suspended_) {
        stopForCtrlZ();
        return;
    }
    if (s.resized) updateSize();
    if (s.continued && !suspended_) {
        // Stopped and continued from outside (kill -STOP cannot be caught): the shell has
        // put the terminal back into its own modes meanwhile and may have drawn over it.
        tty_.reapplyRaw();
        sendModes();
        renderer_.invalidate();
        draw();
    }
}

void TerminalBackend::takeDecoded() {
    while (auto e = decoder_.next()) {
        if (e->what == EventKind::Key && e->key.code == kCtrlZ) {
            stopForCtrlZ();
            continue;
        }
        queue_.push_back(*e);
    }
}

bool TerminalBackend::fill(int timeoutMs) {
    if (!started_) return !queue_.empty();
    const std::int64_t until = timeoutMs < 0 ? -1 : nowMs() + timeoutMs;
    // Even a call that must not wait looks once at what the terminal has sent, so a program
    // busy with long work can still see a key pressed meanwhile.
    bool looked = false;
    for (;;) {
        handleSignals();
        takeDecoded();
        if (!queue_.empty()) return true;
        if (gone_) {
            // The terminal hung up: nothing more can come from the user, so the program ends.
            queue_.push_back(Event::command(cm::Quit));
            return true;
        }
        std::int64_t now = nowMs();
        if (until >= 0 && now >= until && looked) return false;
        looked = true;
        std::int64_t wait = until < 0 ? -1 : std::max<std::int64_t>(0, until - now);
        std::int64_t due = decoder_.deadline();
        if (due >= 0) {
            std::int64_t d = due > now ? due - now : 0;
            wait = wait < 0 ? d : std::min(wait, d);
        }
        struct pollfd fds[2] = {{tty_.fd(), POLLIN, 0}, {tty_.wakeFd(), POLLIN, 0}};
        int r = ::poll(fds, 2, static_cast<int>(wait));
        if (r > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            std::string bytes = tty_.readSome(0);
            // A terminal that keeps reporting input but gives none has hung up.
            emptyReads_ = bytes.empty() ? emptyReads_ + 1 : 0;
            if (emptyReads_ >= 3) gone_ = true;
            if (tap_ && !bytes.empty()) tap_(bytes);
            noteAnswers(bytes);
            decoder_.feed(bytes, nowMs());
        }
        decoder_.tick(nowMs());
    }
}

std::optional<Event> TerminalBackend::nextEvent(int timeoutMs) {
    if (!fill(timeoutMs)) return std::nullopt;
    Event e = queue_.front();
    queue_.pop_front();
    return e;
}

bool TerminalBackend::waitForInput(int timeoutMs) {
    return fill(timeoutMs);
}

void TerminalBackend::suspend() {
    if (!started_ || suspended_) return;
    tty_.restoreAll();
    suspended_ = true;
    decoder_.reset();
}

void TerminalBackend::resume() {
    if (!started_ || !suspended_) return;
    takeModes();
    suspended_ = false;
    renderer_.invalidate();
    updateSize();  // the terminal may have changed size meanwhile
    draw();
}

void TerminalBackend::beep(int, int) {
    if (started_ && !suspended_) tty_.writeAll("\a");
}

}  // namespace vantrel::ui::terminal
