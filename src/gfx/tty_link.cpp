// The controlling terminal as the presenter's link.
#include <termios.h>

#include <chrono>

#include "gfx/cell_size_query.h"
#include "gfx/terminal_link.h"
#include "gfx/terminal_presenter.h"
#include "platform/tty.h"

namespace vantrel::gfx {

bool TtyLink::available() {
    return platform::Tty::instance().available();
}

bool TtyLink::write(std::string_view bytes) {
    return platform::Tty::instance().writeAll(bytes);
}

std::string TtyLink::ask(std::string_view question, int timeoutMs,
                         const std::function<bool(std::string_view)>& answered) {
    platform::Tty& tty = platform::Tty::instance();
    termios saved{};
    bool restore = false;
    // A terminal's reply ends in no newline, so canonical mode would hold it back, and echo would
    // print it on screen. Settings with both flags already off are left untouched.
    if (tty.fd() >= 0 && tcgetattr(tty.fd(), &saved) == 0 && (saved.c_lflag & (ICANON | ECHO))) {
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        // With both at zero a read returns at once, even when nothing has arrived.
        quiet.c_cc[VMIN] = 0;
        quiet.c_cc[VTIME] = 0;
        restore = tcsetattr(tty.fd(), TCSANOW, &quiet) == 0;
    }
    std::string answer;
    if (tty.writeAll(question)) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // The reply may come in pieces, so they are joined until `answered` accepts the whole. The
        // deadline is fixed beforehand, and pieces don't extend it; on timeout the caller gets
        // whatever came.
        while (!answered(answer)) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            answer += tty.readSome(static_cast<int>(left.count()));
        }
    }
    // TCSADRAIN lets pending output leave before the old settings return.
    if (restore) tcsetattr(tty.fd(), TCSADRAIN, &saved);
    return answer;
}

TerminalSize TtyLink::size() {
    return platform::Tty::instance().size();
}

namespace {

// The presenter of the controlling terminal with the link it keeps (a base, so that the link
// is made before the presenter that refers to it).
struct HeldTtyLink {
    TtyLink link;
};
class TtyPresenter : private HeldTtyLink, public TerminalPresenter {
  public:
    TtyPresenter(GraphicsMode mode, bool trueColour, bool passthrough)
        : TerminalPresenter(link, mode, trueColour, passthrough, tmuxPaneOrigin) {}
};

}  // namespace

std::unique_ptr<TerminalPresenter> openTerminalPresenter() {
    TtyLink link;  // the terminal itself: a link holds nothing of its own
    GraphicsEnvironment env = GraphicsEnvironment::fromProcess(link.available());
    const GraphicsRoute route = chooseGraphicsRoute(link, env);
    if (route.mode == GraphicsMode::None) return nullptr;
    auto presenter =
        std::make_unique<TtyPresenter>(route.mode, hasTrueColour(env), route.passthrough);
    // Pictures are scaled to the cells' pixels: ask for them where the window size has none.
    if ((route.mode == GraphicsMode::Kitty || route.mode == GraphicsMode::Sixel) &&
        !tellsCellPixels(link.size())) {
        if (std::optional<CellPixels> cell = askCellPixels(link)) presenter->useCellPixels(*cell);
    }
    return presenter;
}

}  // namespace vantrel::gfx
