// The viewer's graphics on the terminal it runs in, through the graphics layer's terminal
// presenter (kitty graphics, sixels or coloured symbols, whichever the terminal takes).
#pragma once

#include <memory>

#include "gfx/terminal_presenter.h"
#include "splash/viewer_graphics.h"

namespace vantrel {

class TerminalGraphics : public ViewerGraphics {
  public:
    // Looks at the environment and the terminal only: nothing is sent to the terminal, so a
    // refused start leaves the screen as it was.
    bool makeAvailable(std::string& errorText) override;
    // Asks the terminal which pictures it takes, once.
    gfx::Presenter* start() override;
    void close() override;

  private:
    std::unique_ptr<gfx::TerminalPresenter> presenter_;
};

}  // namespace vantrel
