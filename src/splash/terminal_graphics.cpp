#include "splash/terminal_graphics.h"

#include "gfx/graphics_mode.h"
#include "gfx/terminal_link.h"
#include "platform/tty.h"

namespace vantrel {

bool TerminalGraphics::makeAvailable(std::string& errorText) {
    gfx::TtyLink link;
    const gfx::GraphicsEnvironment env = gfx::GraphicsEnvironment::fromProcess(link.available());
    if (gfx::modeFromSettings(env) != gfx::GraphicsMode::None) return true;
    errorText = env.haveTerminal ? "terminal " + env.term + " cannot show graphics"
                                 : "no terminal to show graphics on";
    return false;
}

gfx::Presenter* TerminalGraphics::start() {
    if (presenter_) return presenter_.get();
    presenter_ = gfx::openTerminalPresenter();
    // The picture stays on the screen after the program, but the cursor and the colours that
    // drawing it took are given back, also when the pause is cut short by a signal.
    if (presenter_) platform::Tty::instance().pushRestore("\x1b[0m\x1b[?25h");
    return presenter_.get();
}

void TerminalGraphics::close() {
    if (presenter_) presenter_->clear();
}

}  // namespace vantrel
