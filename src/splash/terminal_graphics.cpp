#include "splash/terminal_graphics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace vantrel {

TerminalGraphics::TerminalGraphics() = default;
TerminalGraphics::~TerminalGraphics() = default;

bool TerminalGraphics::makeAvailable(std::string& errorText) {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) {
        errorText = "Graphics hardware not detected";
        return false;
    }
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        errorText = "Graphics hardware not detected";
        return false;
    }
    ::close(fd);
    return true;
}

gfx::Presenter* TerminalGraphics::start() { return presenter_.get(); }

void TerminalGraphics::close() {
    if (presenter_) presenter_->clear();
}

}  // namespace vantrel
