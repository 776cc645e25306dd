// The viewer's graphics on the terminal it runs in, through the graphics layer's terminal
// presenter (kitty graphics, sixels or coloured symbols, whichever the terminal takes).
#pragma once

#include <memory>

#include "gfx/terminal_presenter.h"
#include "splash/viewer_graphics.h"

namespace vantrel {

class TerminalGraphics : public ViewerGraphics {
  public:
    // The driver is built in: always available.
    bool makeAvailable(std::string& errorText) override;
    // Asks the terminal which pictures it takes, once. Without a terminal that can show one
    // the start fails (nullptr) and writes nothing to standard output; a hint goes to
    // standard error only when that is a terminal.
    gfx::Presenter* start() override;
    void close() override;

  private:
    std::unique_ptr<gfx::TerminalPresenter> presenter_;
};

}  // namespace vantrel
