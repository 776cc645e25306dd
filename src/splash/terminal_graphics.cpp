#include "splash/terminal_graphics.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "gfx/graphics_mode.h"
#include "gfx/terminal_link.h"
#include "platform/tty.h"

namespace vantrel {

namespace {
std::string whyNoPicture() {
    gfx::TtyLink link;
    const gfx::GraphicsEnvironment env = gfx::GraphicsEnvironment::fromProcess(link.available());
    if (!env.haveTerminal) return "no terminal to show the picture on";
    if (env.term == "dumb") return "terminal " + env.term + " cannot show pictures";
    return "the terminal did not answer as one that can show pictures";
}
}  // namespace

bool TerminalGraphics::makeAvailable(std::string&) {
    // The graphics driver is part of the program: it is always there. Whether the terminal
    // can show a picture is the graphics start's question.
    return true;
}

gfx::Presenter* TerminalGraphics::start() {
    if (presenter_) return presenter_.get();
    presenter_ = gfx::openTerminalPresenter();
    if (!presenter_) {
        // A refused start writes nothing where a caller collects the output; a person at a
        // terminal still learns why nothing showed.
        if (::isatty(STDERR_FILENO)) std::fprintf(stderr, "vantshow: %s\n", whyNoPicture().c_str());
        return nullptr;
    }
    // The picture stays on the screen after the program, but the cursor and the colours that
    // drawing it took are given back, also when the pause is cut short by a signal, and the
    // cursor goes to a line of its own at the bottom, so the shell writes below the picture.
    platform::Tty::instance().pushRestore("\x1b[0m\x1b[?25h\x1b[999;1H\r\n");
    return presenter_.get();
}

void TerminalGraphics::close() {
    if (!presenter_) return;
    // Back to text, with the screen cleared for a message at its top: the undo that would take
    // the cursor below the picture at the end is given now, before the clearing, so that it
    // cannot scroll that message off the screen.
    platform::Tty::instance().restoreAll();
    presenter_->clear();
}

}  // namespace vantrel
