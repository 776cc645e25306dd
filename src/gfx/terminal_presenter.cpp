// Shows pictures in the terminal.
#include "gfx/terminal_presenter.h"

#include <algorithm>

#include "gfx/kitty_encoder.h"
#include "gfx/picture_fit.h"
#include "gfx/sixel_encoder.h"
#include "gfx/symbol_encoder.h"

namespace vantrel::gfx {

namespace {

// Cell size in pixels; terminals that do not report it are taken to have 10 by 20 cells.
void cellPixels(const TerminalSize& size, int& width, int& height) {
    width = 10;
    height = 20;
    if (size.columns > 0 && size.rows > 0 && size.pixelWidth >= size.columns &&
        size.pixelHeight >= size.rows) {
        width = size.pixelWidth / size.columns;
        height = size.pixelHeight / size.rows;
    }
}

std::string moveTo(int column, int row) {
    return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

// xterm draws no sixel image wider or taller than its maxGraphicSize, 1000 by 1000 by default:
// a larger frame would leave the screen black.
constexpr int kMaxSixelSide = 1000;

bool sameSize(const TerminalSize& a, const TerminalSize& b) {
    return a.columns == b.columns && a.rows == b.rows && a.pixelWidth == b.pixelWidth &&
           a.pixelHeight == b.pixelHeight;
}

}  // namespace

GraphicsMode chooseGraphicsMode(TerminalLink& link, const GraphicsEnvironment& env) {
    if (std::optional<GraphicsMode> decided = modeFromSettings(env)) return *decided;
    std::string answer = link.ask(probeQuery(), kProbeTimeoutMs, [](std::string_view bytes) {
        return parseProbeAnswer(bytes).complete;
    });
    return modeFromAnswer(parseProbeAnswer(answer));
}

TerminalPresenter::TerminalPresenter(TerminalLink& link, GraphicsMode mode, bool trueColour)
    : link_(link), mode_(mode), trueColour_(trueColour) {}

std::string TerminalPresenter::frame(const IndexedImage& picture, const TerminalSize& size,
                                     bool clearFirst) {
    std::string out;
    // The margins around the picture are black, as the original display's border was.
    if (clearFirst) out += "\x1b[0m\x1b[?25l\x1b[40m\x1b[2J";
    if (size.columns <= 0 || size.rows <= 0) return out;
    int cellW, cellH;
    cellPixels(size, cellW, cellH);
    switch (mode_) {
        case GraphicsMode::Kitty: {
            Rect cells =
                fitFourByThree(size.columns, size.rows, static_cast<double>(cellW) / cellH);
            int id = kittyId_ == 1 ? 2 : 1;
            out += moveTo(cells.x, cells.y);
            out += encodeKittyImage(picture, id, cells.width, cells.height);
            // The new image is up before the old one goes, so the screen never shows neither.
            if (kittyId_ != 0) out += encodeKittyDelete(kittyId_);
            kittyId_ = id;
            break;
        }
        case GraphicsMode::Sixel: {
            // The last row stays free: a sixel image reaching the bottom line scrolls the screen.
            int areaW = size.columns * cellW;
            int areaH = std::max(size.rows - 1, 1) * cellH;
            Rect fit =
                fitFourByThree(std::min(areaW, kMaxSixelSide), std::min(areaH, kMaxSixelSide));
            // Centred in the whole area, also when the size limit made the picture smaller.
            int column = std::max(areaW - fit.width, 0) / 2 / cellW;
            int row = std::max(areaH - fit.height, 0) / 2 / cellH;
            out += moveTo(column, row);
            out += encodeSixel(scalePicture(picture, fit.width, fit.height));
            break;
        }
        case GraphicsMode::Symbols: {
            Rect cells =
                fitFourByThree(size.columns, size.rows, static_cast<double>(cellW) / cellH);
            out += encodeSymbols(picture, cells,
                                 trueColour_ ? SymbolColours::TrueColour : SymbolColours::Ansi16);
            break;
        }
        case GraphicsMode::None:
            break;
    }
    return out;
}

void TerminalPresenter::show(const IndexedImage& picture) {
    TerminalSize size = link_.size();
    bool resized = !sameSize(size, lastSize_);
    if (last_ && !resized && *last_ == picture) return;
    bool clearFirst = !last_ || resized;
    link_.write(frame(picture, size, clearFirst));
    last_ = picture;
    lastSize_ = size;
    ++framesSent_;
}

void TerminalPresenter::clear() {
    std::string out;
    if (kittyId_ != 0) out += encodeKittyDelete(kittyId_);
    kittyId_ = 0;
    out += "\x1b[0m\x1b[2J\x1b[H\x1b[?25h";
    link_.write(out);
    last_.reset();
}

}  // namespace vantrel::gfx
