#include "splash/terminal_graphics.h"

#include "gfx/graphics_mode.h"
#include "gfx/terminal_link.h"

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
    if (!presenter_) presenter_ = gfx::openTerminalPresenter();
    return presenter_.get();
}

void TerminalGraphics::close() {
    if (presenter_) presenter_->clear();
}

}  // namespace vantrel
