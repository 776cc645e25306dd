// What the terminal presenter needs of a terminal: whole writes, a timed question and its size.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/tty.h"

namespace vantrel::gfx {

// Cells and, when the terminal says, pixels.
using TerminalSize = platform::TtySize;

// True when the size tells the pixels of the window (at least one a cell), so that a cell's
// pixels follow from it; many terminals leave them 0, over ssh above all.
inline bool tellsCellPixels(const TerminalSize& size) {
    return size.columns > 0 && size.rows > 0 && size.pixelWidth >= size.columns &&
           size.pixelHeight >= size.rows;
}

class TerminalLink {
  public:
    virtual ~TerminalLink() = default;
    virtual bool write(std::string_view bytes) = 0;
    // Sends `question` and collects what the terminal answers until `answered` says the answer
    // is complete or timeoutMs have passed.
    virtual std::string ask(std::string_view question, int timeoutMs,
                            const std::function<bool(std::string_view)>& answered) = 0;
    virtual TerminalSize size() = 0;
};

// The process's controlling terminal (platform::Tty).
class TtyLink : public TerminalLink {
  public:
    // False when there is no controlling terminal.
    bool available();
    bool write(std::string_view bytes) override;
    // Runs with echo and line editing off, whatever mode the terminal was in, and puts the mode
    // back afterwards: the answers carry no newline and must not show on the screen.
    std::string ask(std::string_view question, int timeoutMs,
                    const std::function<bool(std::string_view)>& answered) override;
    TerminalSize size() override;
};

}  // namespace vantrel::gfx
