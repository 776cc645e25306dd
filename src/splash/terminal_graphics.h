// The viewer's graphics on the terminal it runs in.
#pragma once

#include <memory>

#include "splash/viewer_graphics.h"

namespace vantrel {

class TerminalGraphics : public ViewerGraphics {
public:
    TerminalGraphics();
    ~TerminalGraphics() override;

    bool makeAvailable(std::string& errorText) override;
    gfx::Presenter* start() override;
    void close() override;

private:
    std::unique_ptr<gfx::Presenter> presenter_;
};

}  // namespace vantrel
