// Shows pictures in the terminal.
#include "gfx/terminal_presenter.h"

#include <algorithm>

#include "gfx/kitty_encoder.h"
#include "gfx/picture_fit.h"
#include "gfx/sixel_encoder.h"
#include "gfx/symbol_encoder.h"

namespace vantrel::gfx {

namespace {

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

std::optional<GraphicsRoute> routeFromSettings(const GraphicsEnvironment& env) {
    std::optional<GraphicsMode> decided = modeFromSettings(env);
    if (!decided) return std::nullopt;
    // tmux shows no kitty images itself: a forced kitty mode can only mean the terminal around
    // it.
    return GraphicsRoute{*decided, env.tmux && *decided == GraphicsMode::Kitty};
}

std::string probeQueryFor(const GraphicsEnvironment& env) {
    return env.tmux ? tmuxProbeQuery() : probeQuery();
}

bool probeAnswered(const GraphicsEnvironment& env, std::string_view bytes) {
    return env.tmux ? parseTmuxProbeAnswer(bytes).complete : parseProbeAnswer(bytes).complete;
}

GraphicsRoute routeFromProbeAnswer(const GraphicsEnvironment& env, std::string_view bytes) {
    if (env.tmux) return routeFromTmuxAnswer(parseTmuxProbeAnswer(bytes));
    return {modeFromAnswer(parseProbeAnswer(bytes)), false};
}

GraphicsRoute chooseGraphicsRoute(TerminalLink& link, const GraphicsEnvironment& env) {
    if (std::optional<GraphicsRoute> decided = routeFromSettings(env)) return *decided;
    const std::string answer =
        link.ask(probeQueryFor(env), kProbeTimeoutMs,
                 [&env](std::string_view b) { return probeAnswered(env, b); });
    return routeFromProbeAnswer(env, answer);
}

GraphicsMode chooseGraphicsMode(TerminalLink& link, const GraphicsEnvironment& env) {
    return chooseGraphicsRoute(link, env).mode;
}

TerminalPresenter::TerminalPresenter(TerminalLink& link, GraphicsMode mode, bool trueColour,
                                     bool passthrough, std::function<CellOrigin()> paneOrigin)
    : link_(link),
      mode_(mode),
      trueColour_(trueColour),
      passthrough_(passthrough && (mode == GraphicsMode::Kitty || mode == GraphicsMode::Sixel)),
      paneOrigin_(std::move(paneOrigin)) {}

std::string TerminalPresenter::forOuterTerminal(const std::string& sequences) const {
    if (!passthrough_) return sequences;
    // One passthrough per sequence (each ends with ST), so that tmux forwards each kitty chunk
    // as it comes rather than one long run.
    std::string out;
    std::size_t at = 0;
    while (at < sequences.size()) {
        std::size_t end = sequences.find("\x1b\\", at);
        end = end == std::string::npos ? sequences.size() : end + 2;
        out += tmuxPassthrough(std::string_view(sequences).substr(at, end - at));
        at = end;
    }
    return out;
}

std::string TerminalPresenter::placed(int column, int row, const std::string& image) const {
    if (!passthrough_) return moveTo(column, row) + image;
    return forOuterTerminal(moveTo(column + origin_.column, row + origin_.row) + image);
}

// Cell size in pixels: from the window size, else as the terminal answered the question, else
// 10 by 20.
void TerminalPresenter::cellPixels(const TerminalSize& size, int& width, int& height) const {
    width = toldCell_ ? toldCell_->width : 10;
    height = toldCell_ ? toldCell_->height : 20;
    if (tellsCellPixels(size)) {
        width = size.pixelWidth / size.columns;
        height = size.pixelHeight / size.rows;
    }
}

std::optional<TerminalPresenter::PixelPlacement> TerminalPresenter::pixelPlacement(
    const TerminalSize& size) const {
    if (mode_ != GraphicsMode::Sixel && mode_ != GraphicsMode::Kitty) return std::nullopt;
    PixelPlacement p;
    cellPixels(size, p.cellWidth, p.cellHeight);
    if (mode_ == GraphicsMode::Kitty && !tellsCellPixels(size)) {
        // Whole cells, each image naming its own: kitty fits them to the cells as they are.
        const Rect cells = fitFourByThree(size.columns, size.rows,
                                          static_cast<double>(p.cellWidth) / p.cellHeight);
        p.column = cells.x;
        p.row = cells.y;
        p.fit = {0, 0, cells.width * p.cellWidth, cells.height * p.cellHeight};
        p.wholeCells = true;
        return p;
    }
    int areaW = size.columns * p.cellWidth;
    int areaH = size.rows * p.cellHeight;
    if (mode_ == GraphicsMode::Sixel) {
        // The last row stays free: a sixel image reaching the bottom line scrolls the screen.
        areaH = std::max(size.rows - 1, 1) * p.cellHeight;
        p.fit = fitFourByThree(std::min(areaW, kMaxSixelSide), std::min(areaH, kMaxSixelSide));
    } else {
        p.fit = fitFourByThree(areaW, areaH);
    }
    // Centred in the whole area, also when the size limit made the picture smaller.
    p.column = std::max(areaW - p.fit.width, 0) / 2 / p.cellWidth;
    p.row = std::max(areaH - p.fit.height, 0) / 2 / p.cellHeight;
    return p;
}

std::string TerminalPresenter::deleteKittyImages() {
    std::string out;
    for (int id : kittyIds_) out += encodeKittyDelete(id);
    kittyIds_.clear();
    return forOuterTerminal(out);
}

std::string TerminalPresenter::frame(const IndexedImage& picture, const TerminalSize& size,
                                     bool clearFirst) {
    std::string out;
    partsPossible_ = false;
    // The margins around the picture are black, as an EGA screen's border is.
    if (clearFirst) out += "\x1b[0m\x1b[?25l\x1b[40m\x1b[2J";
    if (size.columns <= 0 || size.rows <= 0) return out;
    if (passthrough_) origin_ = paneOrigin_();
    int cellW, cellH;
    cellPixels(size, cellW, cellH);
    if (std::optional<PixelPlacement> p = pixelPlacement(size)) {
        lastScaled_ = scalePicture(picture, p->fit.width, p->fit.height);
        if (mode_ == GraphicsMode::Sixel) {
            out += placed(p->column, p->row, encodeSixel(lastScaled_));
        } else {
            const int id = nextKittyId_++;
            out += placed(
                p->column, p->row,
                encodeKittyImage(lastScaled_, id, p->wholeCells ? p->fit.width / p->cellWidth : 0,
                                 p->wholeCells ? p->fit.height / p->cellHeight : 0));
            // The new image is up before the old ones go, so the screen never shows neither.
            out += deleteKittyImages();
            kittyIds_.push_back(id);
        }
        partsPossible_ = true;
        return out;
    }
    switch (mode_) {
        case GraphicsMode::Symbols: {
            lastCells_ =
                fitFourByThree(size.columns, size.rows, static_cast<double>(cellW) / cellH);
            lastScaled_ = symbolDots(picture, lastCells_);
            out +=
                encodeSymbolDots(lastScaled_, nullptr, lastCells_,
                                 trueColour_ ? SymbolColours::TrueColour : SymbolColours::Ansi16);
            partsPossible_ = true;
            break;
        }
        case GraphicsMode::Kitty:  // placed by pixels above
        case GraphicsMode::Sixel:
        case GraphicsMode::None:
            break;
    }
    return out;
}

std::string TerminalPresenter::update(const IndexedImage& picture, const TerminalSize& size) {
    if (!partsPossible_ || !last_ || last_->colours != picture.colours)
        return frame(picture, size, false);
    if (mode_ == GraphicsMode::Symbols) {
        IndexedImage dots = symbolDots(picture, lastCells_);
        std::string out =
            encodeSymbolDots(dots, &lastScaled_, lastCells_,
                             trueColour_ ? SymbolColours::TrueColour : SymbolColours::Ansi16);
        lastScaled_ = std::move(dots);
        return out;
    }
    std::optional<PixelPlacement> p = pixelPlacement(size);
    if (!p) return frame(picture, size, false);
    IndexedImage scaled = scalePicture(picture, p->fit.width, p->fit.height);
    Rect changed = changedRect(lastScaled_, scaled);
    std::string out;
    if (changed.width > 0) {
        // A picture placed at a cell starts at the cell's top-left pixel.
        const int x0 = changed.x / p->cellWidth * p->cellWidth;
        const int y0 = changed.y / p->cellHeight * p->cellHeight;
        int x1 = changed.x + changed.width, y1 = changed.y + changed.height;
        if (p->wholeCells) {
            // Whole cells on every side, so that the part can name the cells it covers.
            x1 = std::min((x1 + p->cellWidth - 1) / p->cellWidth * p->cellWidth, scaled.width);
            y1 = std::min((y1 + p->cellHeight - 1) / p->cellHeight * p->cellHeight, scaled.height);
        }
        const IndexedImage part = cropPicture(scaled, {x0, y0, x1 - x0, y1 - y0});
        const int column = p->column + x0 / p->cellWidth;
        const int row = p->row + y0 / p->cellHeight;
        if (mode_ == GraphicsMode::Sixel) {
            out += placed(column, row, encodeSixel(part));
        } else {
            // Later images lie over earlier ones (a higher id is drawn above a lower one).
            const int id = nextKittyId_++;
            out += placed(column, row,
                          encodeKittyImage(part, id, p->wholeCells ? (x1 - x0) / p->cellWidth : 0,
                                           p->wholeCells ? (y1 - y0) / p->cellHeight : 0));
            kittyIds_.push_back(id);
        }
    }
    lastScaled_ = std::move(scaled);
    return out;
}

void TerminalPresenter::show(const IndexedImage& picture) {
    TerminalSize size = link_.size();
    bool resized = !sameSize(size, lastSize_);
    if (last_ && !resized && *last_ == picture) return;
    const std::string out = last_ && !resized ? update(picture, size) : frame(picture, size, true);
    if (!out.empty()) link_.write(out);
    last_ = picture;
    lastSize_ = size;
    ++framesSent_;
}

void TerminalPresenter::clear() {
    std::string out = deleteKittyImages();
    out += "\x1b[0m\x1b[2J\x1b[H\x1b[?25h";
    link_.write(out);
    last_.reset();
    partsPossible_ = false;
}

}  // namespace vantrel::gfx
