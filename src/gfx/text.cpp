// Text in the bitmap and stroked fonts.
#include "gfx/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "gfx/accented_letters.h"
#include "gfx/bitmap_font.h"
#include "gfx/raster.h"
#include "gfx/stroke_font_data.h"

namespace vantrel::gfx {

namespace {

// Our metrics for the stroked fonts at their natural size 4: pixels per font unit across and
// down, and the font units at the top of the box and at the baseline. They are chosen for the
// 640 by 350 chart screen: the small font at size 2 puts a price label in the 38 pixels left of
// the price axis, seven rows high so that the line chart's labels 8 rows apart keep a blank
// row between them, and a date label in the 45 rows under the x axis; the triplex font at size
// 4 writes the waiting text in one line.
struct StrokeMetrics {
    const StrokeFontData* data;
    double unitsAcross;
    double unitsDown;
    int top;
    int baseline;
    // Where a glyph's points fall between pixel columns (0 rounds down, 0.5 to the nearest):
    // chosen per font so that its stems at size 2 land on distinct columns, the small font's
    // digits three columns wide with a blank column between them, the triplex font's "m" not
    // reading as "rn".
    double columnPhase;
};

const StrokeMetrics& metricsOf(FontId font) {
    static const StrokeMetrics triplex{&kTriplexFontData, 0.78, 0.62, -12, 9, 0.5};
    static const StrokeMetrics small{&kSmallFontData, 0.42, 0.56, -12, 9, 0.4};
    static const StrokeMetrics bold{&kBoldFontData, 0.78, 0.62, -12, 9, 0.5};
    switch (font) {
        case FontId::Triplex:
            return triplex;
        case FontId::Small:
            return small;
        default:
            return bold;
    }
}

int sizeOf(const TextStyle& style) {
    return style.size < 1 ? 1 : style.size;
}

const StrokeGlyph* glyphOf(const StrokeFontData& data, unsigned char c) {
    int i = c - 32;
    if (i < 0 || i >= data.glyphCount) i = '?' - 32;
    return &data.glyphs[i];
}

// Advances add up unrounded, so a string is as wide as its characters together.
double strokeAdvance(const StrokeMetrics& m, int size, unsigned char c) {
    const StrokeGlyph* g = glyphOf(*m.data, c);
    return (g->right - g->left) * m.unitsAcross * size / 4.0;
}

// Calls `draw`(glyph character, accent) for each glyph the text is drawn with: an accented
// letter of code page 437 is its plain letter with its mark, a ligature its two letters.
template <typename Draw>
void forEachGlyph(std::string_view text, Draw draw) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::optional<AccentedLetter> a = accentedLetter(c)) {
            for (char letter : a->letters) draw(static_cast<unsigned char>(letter), a->accent);
        } else {
            draw(c, Accent::None);
        }
    }
}

int strokeWidth(const StrokeMetrics& m, int size, std::string_view text) {
    double width = 0;
    forEachGlyph(text, [&](unsigned char c, Accent) { width += strokeAdvance(m, size, c); });
    return static_cast<int>(std::lround(width));
}

// Maps a point of the horizontal text box (u across from the start, v down from the top) onto
// the page for the style's direction.
struct Placement {
    int x, y, width;
    bool vertical;
    void map(int u, int v, int& px, int& py) const {
        if (vertical) {
            px = x + v;
            py = y + width - 1 - u;
        } else {
            px = x + u;
            py = y + v;
        }
    }
};

void drawBitmapText(Page& page, int size, const Placement& at, std::string_view text,
                    std::uint8_t colour) {
    int cell = 8 * size;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        for (int row = 0; row < 8; ++row) {
            std::uint8_t bits = bitmapGlyphRow(c, row);
            for (int col = 0; col < 8; ++col) {
                if (!(bits & (0x80 >> col))) continue;
                for (int dy = 0; dy < size; ++dy)
                    for (int dx = 0; dx < size; ++dx) {
                        int px, py;
                        at.map(static_cast<int>(i) * cell + col * size + dx, row * size + dy, px,
                               py);
                        page.set(px, py, colour);
                    }
            }
        }
    }
}

void drawStrokeText(Page& page, const StrokeMetrics& m, int size, const Placement& at,
                    std::string_view text, std::uint8_t colour) {
    double across = m.unitsAcross * size / 4.0;
    double down = m.unitsDown * size / 4.0;
    double pen = 0;
    const int last = at.width - 1;
    forEachGlyph(text, [&](unsigned char c, Accent accent) {
        const StrokeGlyph* g = glyphOf(*m.data, c);
        // Each glyph starts on a whole pixel, so that a character has the same pixels wherever
        // it stands; the advances still add up unrounded.
        const double origin = std::floor(pen + 0.5);
        bool haveLast = false;
        int lastX = 0, lastY = 0;
        auto point = [&](int x, int y) {
            // Ink stays inside the text's box, the right side bearing of a small glyph being
            // less than a pixel.
            int u = std::clamp(
                static_cast<int>(origin + std::floor((x - g->left) * across + m.columnPhase)), 0,
                std::max(last, 0));
            int v = static_cast<int>(std::lround((y - m.top) * down));
            int px, py;
            at.map(u, v, px, py);
            if (haveLast)
                drawLine(page, lastX, lastY, px, py, colour);
            else
                page.set(px, py, colour);
            lastX = px;
            lastY = py;
            haveLast = true;
        };
        const std::int8_t* p = m.data->points + 2 * g->first;
        for (std::uint32_t k = 0; k < g->count; ++k, p += 2) {
            if (p[0] == kPenUp)
                haveLast = false;
            else
                point(p[0], p[1]);
        }
        haveLast = false;
        const bool capital = c >= 'A' && c <= 'Z';
        for (const signed char* a = accentStrokes(accent); a[1] != kPenUp; a += 2) {
            if (a[0] == kPenUp)
                haveLast = false;
            else
                point(a[0], a[1] - (capital && a[1] < 0 ? kCapitalAccentRaise : 0));
        }
        pen += strokeAdvance(m, size, c);
    });
}

}  // namespace

int textWidth(const TextStyle& style, std::string_view text) {
    int size = sizeOf(style);
    if (style.font == FontId::Bitmap) return static_cast<int>(text.size()) * 8 * size;
    return strokeWidth(metricsOf(style.font), size, text);
}

int textHeight(const TextStyle& style) {
    int size = sizeOf(style);
    if (style.font == FontId::Bitmap) return 8 * size;
    const StrokeMetrics& m = metricsOf(style.font);
    return static_cast<int>(std::lround((m.baseline - m.top) * m.unitsDown * size / 4.0)) + 1;
}

void drawText(Page& page, const TextStyle& style, int x, int y, std::string_view text,
              std::uint8_t colour) {
    Placement at{x, y, textWidth(style, text), style.direction == TextDirection::Vertical};
    if (style.font == FontId::Bitmap)
        drawBitmapText(page, sizeOf(style), at, text, colour);
    else
        drawStrokeText(page, metricsOf(style.font), sizeOf(style), at, text, colour);
}

}  // namespace vantrel::gfx
