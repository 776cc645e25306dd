// The chart graphics mode: 640 by 350 pixels in 16 colours on two pages, one drawn on and one
// shown (chosen independently), with the drawing operations of a classic graphics library:
// colours, pixels, lines, the current position, solid fills, 3-D bars and text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/indexed_image.h"
#include "gfx/page.h"
#include "gfx/text.h"
#include "gfx/video_dac.h"

namespace vantrel::gfx {

enum class FillStyle { Empty, Solid };

class ChartDisplay {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 350;
    static constexpr int kPageCount = 2;

    ChartDisplay();
    // A display of another size (for pictures drawn larger than the chart screen); the same
    // fonts and drawing, clipped at its own edges.
    ChartDisplay(int width, int height);

    int width() const { return pages_[0].width(); }
    int height() const { return pages_[0].height(); }

    // Entering the mode: both pages cleared, EGA colours, drawing colour 15 on background 0,
    // solid fill in colour 15, bitmap font horizontal at size 1, position (0, 0), page 0 drawn
    // on and shown.
    void setGraphicsMode();

    void setDrawingPage(int page) { drawing_ = page & 1; }
    void setDisplayedPage(int page);
    int drawingPage() const { return drawing_; }
    int displayedPage() const { return displayed_; }

    void setColor(int colour) { colour_ = static_cast<std::uint8_t>(colour & 15); }
    int color() const { return colour_; }
    // The background colour is what colour number 0 shows, as on the adapter: pixels keep their
    // numbers, and clearing fills with 0.
    void setBackgroundColor(int colour);
    int backgroundColor() const { return background_; }

    // Clears the drawing page to the background and moves the position to (0, 0).
    void clearDevice();
    // Clears one page to the background; the position stays.
    void clearPage(int page);

    void putPixel(int x, int y, int colour);
    int getPixel(int x, int y) const { return pages_[drawing_].get(x, y); }
    // In the drawing colour, both end points drawn; the position does not move.
    void line(int x0, int y0, int x1, int y1);
    void moveTo(int x, int y);
    // A line from the position to (x, y), which becomes the position.
    void lineTo(int x, int y);
    int currentX() const { return x_; }
    int currentY() const { return y_; }

    void setFillStyle(FillStyle style, int colour);

    // The 3-D bar. The two corners span its front face in either order: the face's left edge is
    // the smaller x, its top edge the smaller y. The face is filled in the fill colour (the
    // background for the empty style) and outlined in the drawing colour. The depth goes right
    // and up from the face: `depth` pixels right and (3 * depth + 2) / 4 up, because a chart
    // pixel is about four thirds as tall as wide on the display. The right face is outlined
    // when depth > 0, and the top face too when `topFace` is set.
    void bar3d(int x0, int y0, int x1, int y1, int depth, bool topFace);

    void setTextStyle(FontId font, TextDirection direction, int size);
    const TextStyle& textStyle() const { return text_; }
    // The top-left corner of the text's box is at (x, y) (see gfx/text.h for vertical text).
    void outTextXY(int x, int y, std::string_view text);
    // At the position; horizontal text moves the position to the end of the text.
    void outText(std::string_view text);
    int textWidth(std::string_view text) const { return gfx::textWidth(text_, text); }
    int textHeight() const { return gfx::textHeight(text_); }

    VideoDac& dac() { return dac_; }
    const VideoDac& dac() const { return dac_; }

    const Page& page(int index) const { return pages_[index & 1]; }
    // The shown page as the viewer sees it, in its current colours.
    IndexedImage shownImage() const;
    // Changes whenever what is shown may have changed: a drawing on the shown page, a page or
    // colour switch. Lets the screen send a frame only after a change.
    std::uint64_t shownVersion() const { return shownVersion_; }

  private:
    Page& target() { return pages_[drawing_]; }
    void touched(int page) {
        if (page == displayed_) ++shownVersion_;
    }

    std::array<Page, kPageCount> pages_;
    VideoDac dac_;
    int drawing_ = 0;
    int displayed_ = 0;
    std::uint8_t colour_ = 15;
    int background_ = 0;
    FillStyle fillStyle_ = FillStyle::Solid;
    std::uint8_t fillColour_ = 15;
    TextStyle text_;
    int x_ = 0;
    int y_ = 0;
    std::uint64_t shownVersion_ = 0;
};

}  // namespace vantrel::gfx
