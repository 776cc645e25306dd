// Shows pictures in the terminal by kitty graphics, sixels or coloured Unicode symbols, scaled
// to the window with the 4:3 shape of the original display and centred on a black screen.
#pragma once

#include <memory>
#include <optional>

#include "gfx/graphics_mode.h"
#include "gfx/indexed_image.h"
#include "gfx/presenter.h"
#include "gfx/terminal_link.h"

namespace vantrel::gfx {

// Decides the mode: the settings first, else the probe through `link` (at most about 200 ms).
GraphicsMode chooseGraphicsMode(TerminalLink& link, const GraphicsEnvironment& env);

class TerminalPresenter : public Presenter {
  public:
    // `link` is not owned. `mode` must not be None.
    TerminalPresenter(TerminalLink& link, GraphicsMode mode, bool trueColour);

    // Sends a frame only when the picture or the terminal's size changed since the last one.
    void show(const IndexedImage& picture) override;
    // Removes the picture and clears the screen; the toolkit repaints afterwards.
    void clear() override;

    GraphicsMode mode() const { return mode_; }
    std::size_t framesSent() const { return framesSent_; }

    // The bytes that show `picture` on a terminal of `size` (pure; what show() sends).
    std::string frame(const IndexedImage& picture, const TerminalSize& size, bool clearFirst);

  private:
    TerminalLink& link_;
    GraphicsMode mode_;
    bool trueColour_;
    std::optional<IndexedImage> last_;
    TerminalSize lastSize_{};
    int kittyId_ = 0;  // the image now on screen, 0 for none
    std::size_t framesSent_ = 0;
};

// The presenter of the process's terminal, or nullptr when no picture can be shown there.
// Asks the terminal once; call it before the toolkit starts reading keys, or while it waits
// for nothing.
std::unique_ptr<TerminalPresenter> openTerminalPresenter();

}  // namespace vantrel::gfx
