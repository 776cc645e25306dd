// Where the viewer's display is shown: the terminal, or a capture file for tests.
#pragma once

#include <string>

#include "gfx/presenter.h"

namespace vantrel {

class ViewerGraphics {
  public:
    virtual ~ViewerGraphics() = default;

    // Makes the graphics driver available. False, with the reason, when no picture can be
    // shown here at all.
    virtual bool makeAvailable(std::string& errorText) = 0;
    // Enters graphics mode; the screen to show the display on, or nullptr when that fails.
    virtual gfx::Presenter* start() = 0;
    // Leaves graphics mode: the picture is taken off and text can be written again.
    virtual void close() = 0;
};

}  // namespace vantrel
