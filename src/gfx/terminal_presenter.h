// Shows pictures in the terminal by kitty graphics, sixels or coloured Unicode symbols, scaled
// to the window with the 4:3 shape of the EGA screen the charts are drawn for and centred on a
// black screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gfx/cell_size_query.h"
#include "gfx/graphics_mode.h"
#include "gfx/indexed_image.h"
#include "gfx/picture_fit.h"
#include "gfx/presenter.h"
#include "gfx/terminal_link.h"
#include "gfx/tmux_pane.h"

namespace vantrel::gfx {

// Decides the mode: the settings first, else the probe through `link` (at most about 200 ms;
// inside tmux the whole time, unless the terminal around tmux answers). A kitty mode forced
// by the setting inside tmux goes through tmux's passthrough.
GraphicsRoute chooseGraphicsRoute(TerminalLink& link, const GraphicsEnvironment& env);
// Its steps: the route the settings decide alone (nullopt: the terminal must be asked), the
// question for the terminal (through tmux when inside it), whether what it sent holds the whole
// answer, and the route that answer gives (symbols for no answer).
std::optional<GraphicsRoute> routeFromSettings(const GraphicsEnvironment& env);
std::string probeQueryFor(const GraphicsEnvironment& env);
bool probeAnswered(const GraphicsEnvironment& env, std::string_view bytes);
GraphicsRoute routeFromProbeAnswer(const GraphicsEnvironment& env, std::string_view bytes);
GraphicsMode chooseGraphicsMode(TerminalLink& link, const GraphicsEnvironment& env);

class TerminalPresenter : public Presenter {
  public:
    // `link` is not owned. `mode` must not be None. With `passthrough` the kitty and sixel
    // sequences go through tmux to the terminal around it, placed by `paneOrigin` (asked at
    // each whole frame; the pane may have moved).
    TerminalPresenter(
        TerminalLink& link, GraphicsMode mode, bool trueColour, bool passthrough = false,
        std::function<CellOrigin()> paneOrigin = [] { return CellOrigin{}; });

    // The cell size the terminal answered when its window size tells no pixels (see
    // cell_size_query.h); without it such a terminal's cells are taken as 10 by 20 pixels.
    void useCellPixels(const CellPixels& cell) { toldCell_ = cell; }

    // Sends a frame only when the picture or the terminal's size changed since the last one.
    // A picture that differs from the one shown in a part only (a chart growing) is sent as
    // that part where the mode allows: with sixels and kitty graphics, the changed rectangle
    // (widened to whole cells at its top-left) placed at its cell; with symbols, the changed
    // cells of each row. When the window size tells no pixels, kitty pictures are scaled to
    // whole cells of the answered (or assumed) size, and each image, the parts too, names the
    // cells it covers, so that the terminal fits it to them whatever its cells measure.
    void show(const IndexedImage& picture) override;
    // Removes the picture and clears the screen; the toolkit repaints afterwards.
    void clear() override;

    GraphicsMode mode() const { return mode_; }
    std::size_t framesSent() const { return framesSent_; }

    // The bytes that show the whole of `picture` on a terminal of `size` (what show() sends
    // for a new picture or size).
    std::string frame(const IndexedImage& picture, const TerminalSize& size, bool clearFirst);
    // The bytes that change the picture now shown (by frame or update) into `picture` on a
    // terminal of the same size: the changed part only where the mode allows.
    std::string update(const IndexedImage& picture, const TerminalSize& size);

  private:
    // Where a picture scaled by us to screen pixels stands: its size and its top-left cell.
    struct PixelPlacement {
        int column = 0, row = 0, cellWidth = 0, cellHeight = 0;
        Rect fit;
        bool wholeCells = false;  // kitty images name their cells (the fit is whole cells)
    };
    void cellPixels(const TerminalSize& size, int& width, int& height) const;
    std::optional<PixelPlacement> pixelPlacement(const TerminalSize& size) const;
    std::string deleteKittyImages();
    // An image's sequences placed at a cell of the pane: the cursor moved there first, and
    // with passthrough both for the terminal around tmux, at the pane's place in it.
    std::string placed(int column, int row, const std::string& image) const;
    std::string forOuterTerminal(const std::string& sequences) const;

    TerminalLink& link_;
    GraphicsMode mode_;
    bool trueColour_;
    std::optional<CellPixels> toldCell_;
    bool passthrough_;
    std::function<CellOrigin()> paneOrigin_;
    CellOrigin origin_;
    std::optional<IndexedImage> last_;
    TerminalSize lastSize_{};
    // What is on screen as sent: the picture scaled to screen pixels (sixels, kitty) or to
    // symbol dots, and where it stands.
    IndexedImage lastScaled_;
    Rect lastCells_;
    bool partsPossible_ = false;
    std::vector<int> kittyIds_;  // the images now on screen, oldest first
    int nextKittyId_ = 1;
    std::size_t framesSent_ = 0;
};

// The presenter of the process's terminal, or nullptr when no picture can be shown there.
// Asks the terminal once; call it before the toolkit starts reading keys, or while it waits
// for nothing.
std::unique_ptr<TerminalPresenter> openTerminalPresenter();

}  // namespace vantrel::gfx
