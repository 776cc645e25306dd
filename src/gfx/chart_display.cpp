// The chart graphics mode: two pages and the drawing state.
#include "gfx/chart_display.h"

#include <algorithm>

#include "gfx/raster.h"

namespace vantrel::gfx {

ChartDisplay::ChartDisplay() : ChartDisplay(kWidth, kHeight) {}

ChartDisplay::ChartDisplay(int width, int height)
    : pages_{Page(width, height), Page(width, height)} {
    setGraphicsMode();
}

void ChartDisplay::setGraphicsMode() {
    for (Page& p : pages_) p.fill(0);
    dac_.reset();
    drawing_ = 0;
    displayed_ = 0;
    colour_ = 15;
    background_ = 0;
    fillStyle_ = FillStyle::Solid;
    fillColour_ = 15;
    text_ = TextStyle{};
    x_ = y_ = 0;
    // Counted up rather than reset, so that someone holding an older version number still sees a
    // change.
    ++shownVersion_;
}

// Only the lowest bit selects the page, so 2 means page 0. Choosing the page already shown leaves
// the version alone and causes no new frame.
void ChartDisplay::setDisplayedPage(int page) {
    if ((page & 1) == displayed_) return;
    displayed_ = page & 1;
    ++shownVersion_;
}

// No pixel changes here; shownImage() applies the colour when it builds the picture.
void ChartDisplay::setBackgroundColor(int colour) {
    background_ = colour & 15;
    ++shownVersion_;
}

void ChartDisplay::clearDevice() {
    target().fill(0);
    x_ = y_ = 0;
    // Counts as a visible change only if the drawing page is also the displayed one.
    touched(drawing_);
}

void ChartDisplay::clearPage(int page) {
    pages_[page & 1].fill(0);
    touched(page & 1);
}

void ChartDisplay::putPixel(int x, int y, int colour) {
    target().set(x, y, static_cast<std::uint8_t>(colour & 15));
    touched(drawing_);
}

void ChartDisplay::line(int x0, int y0, int x1, int y1) {
    drawLine(target(), x0, y0, x1, y1, colour_);
    touched(drawing_);
}

void ChartDisplay::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void ChartDisplay::lineTo(int x, int y) {
    line(x_, y_, x, y);
    // line() leaves the position alone, so it has to be moved here for the next lineTo() to join
    // on.
    moveTo(x, y);
}

void ChartDisplay::setFillStyle(FillStyle style, int colour) {
    fillStyle_ = style;
    fillColour_ = static_cast<std::uint8_t>(colour & 15);
}

void ChartDisplay::bar3d(int x0, int y0, int x1, int y1, int depth, bool topFace) {
    // Sorting the corners first lets the depth below start from the true right and top edges.
    int left = std::min(x0, x1), right = std::max(x0, x1);
    int top = std::min(y0, y1), bottom = std::max(y0, y1);
    Page& p = target();
    // Filled before the outline is drawn, so that the fill cannot cover the edges.
    fillRect(p, left, top, right, bottom, fillStyle_ == FillStyle::Solid ? fillColour_ : 0);
    drawLine(p, left, top, right, top, colour_);
    drawLine(p, right, top, right, bottom, colour_);
    drawLine(p, right, bottom, left, bottom, colour_);
    drawLine(p, left, bottom, left, top, colour_);
    if (depth > 0) {
        int dx = depth;
        // Three quarters of the depth, rounded to the nearest pixel: 10 gives 32 / 4 = 8, and 5
        // gives 17 / 4 = 4.
        int dy = (3 * depth + 2) / 4;
        drawLine(p, right, bottom, right + dx, bottom - dy, colour_);
        drawLine(p, right + dx, bottom - dy, right + dx, top - dy, colour_);
        // The right face already has its front edge from the outline; without the top face, the
        // two lines closing the top are left out.
        if (topFace) {
            drawLine(p, left, top, left + dx, top - dy, colour_);
            drawLine(p, left + dx, top - dy, right + dx, top - dy, colour_);
        }
    }
    touched(drawing_);
}

void ChartDisplay::setTextStyle(FontId font, TextDirection direction, int size) {
    text_ = TextStyle{font, direction, size};
}

void ChartDisplay::outTextXY(int x, int y, std::string_view text) {
    drawText(target(), text_, x, y, text, colour_);
    touched(drawing_);
}

void ChartDisplay::outText(std::string_view text) {
    outTextXY(x_, y_, text);
    // Measured in the style just used for drawing, so a second call continues where this text
    // ended.
    if (text_.direction == TextDirection::Horizontal) x_ += textWidth(text);
}

IndexedImage ChartDisplay::shownImage() const {
    IndexedImage image;
    image.width = width();
    image.height = height();
    image.pixels = pages_[displayed_].pixels();
    image.colours = dac_.colours();
    image.colours[0] = dac_.colour(background_);
    return image;
}

}  // namespace vantrel::gfx
