// Coloured Unicode symbols: braille cells over a picture shrunk to two by four dots per cell.
#include "gfx/symbol_encoder.h"

#include <algorithm>
#include <array>

namespace vantrel::gfx {

namespace {

// The EGA colours in colour-number order; ANSI numbers them red-first.
constexpr int kAnsiForEga[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
// Must stay in the same order as kAnsiForEga, since nearestAnsi() finds an index here and looks it
// up there.
constexpr Rgb kEgaRgb[16] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                             {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                             {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                             {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

// Bit of dot (column, row) in a braille character.
constexpr std::uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// This three-byte form holds for code points from 0x800 to 0xFFFF, which includes the braille
// block: 0x2801 becomes E2 A0 81.
void appendUtf8(std::string& out, unsigned cp) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
}

// Builds colour parameters without the escape and the closing m, so that the caller can join two
// of them in one sequence. It refers to the palette without copying it, so the picture that owns
// the palette must outlive it.
struct Sgr {
    SymbolColours mode;
    const Palette16& palette;
    std::string sequence(int colour, bool foreground) const {
        const Rgb& c = palette[colour & 15];
        if (mode == SymbolColours::TrueColour)
            return std::string(foreground ? "38;2;" : "48;2;") + std::to_string(c.r) + ';' +
                   std::to_string(c.g) + ';' + std::to_string(c.b);
        int n = nearestAnsi(c);
        // ANSI colours 0 to 7 and 8 to 15 have separate code ranges: colour 12 is 90 + 4 = 94 as
        // foreground and 104 as background.
        int base = foreground ? (n < 8 ? 30 : 90) : (n < 8 ? 40 : 100);
        return std::to_string(base + (n & 7));
    }
};

}  // namespace

int ansiForEga(int ega) {
    return kAnsiForEga[ega & 15];
}

int nearestAnsi(Rgb rgb) {
    int best = 0;
    // A negative distance means that nothing has been compared yet. Only a strictly smaller
    // distance replaces the best, so a tie keeps the lower EGA number.
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i) {
        long dr = rgb.r - kEgaRgb[i].r, dg = rgb.g - kEgaRgb[i].g, db = rgb.b - kEgaRgb[i].b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // The search yields an EGA number, which still has to be translated: (250, 80, 80) is nearest
    // to entry 12, which is ANSI 9.
    return kAnsiForEga[best];
}

IndexedImage symbolDots(const IndexedImage& image, Rect cells) {
    return scalePicture(image, std::max(cells.width, 0) * 2, std::max(cells.height, 0) * 4);
}

std::string encodeSymbols(const IndexedImage& image, Rect cells, SymbolColours colours) {
    if (cells.width <= 0 || cells.height <= 0) return {};
    // Without an earlier picture to compare with, every cell is drawn.
    return encodeSymbolDots(symbolDots(image, cells), nullptr, cells, colours);
}

namespace {

// Compares the eight dots of one cell; col and row count cells from the corner of the drawn
// rectangle, not of the screen.
bool cellChanged(const IndexedImage& dots, const IndexedImage& before, int col, int row) {
    for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (dots.at(col * 2 + dx, row * 4 + dy) != before.at(col * 2 + dx, row * 4 + dy))
                return true;
    return false;
}

}  // namespace

std::string encodeSymbolDots(const IndexedImage& dots, const IndexedImage* before, Rect cells,
                             SymbolColours colours) {
    std::string out;
    if (cells.width <= 0 || cells.height <= 0) return out;
    // The cells are compared by colour number, which says nothing once the palette differs, and a
    // different size would misplace the dots. In both cases everything is drawn anew.
    if (before && (before->width != dots.width || before->height != dots.height ||
                   before->colours != dots.colours))
        before = nullptr;
    Sgr sgr{colours, dots.colours};
    for (int row = 0; row < cells.height; ++row) {
        // One run per row needs a single cursor move, at the price of redrawing unchanged cells
        // inside it: changes in columns 3 and 7 redraw 3 to 7.
        int first = 0, last = cells.width - 1;
        if (before) {
            while (first <= last && !cellChanged(dots, *before, first, row)) ++first;
            while (last >= first && !cellChanged(dots, *before, last, row)) --last;
            if (first > last) continue;
        }
        // Terminal positions count from 1, the cells from 0.
        out += "\x1b[" + std::to_string(cells.y + row + 1) + ';' +
               std::to_string(cells.x + first + 1) + 'H';
        // No colour is assumed at the start of a row, so its first cell sets its ground; later
        // cells send only what changes.
        int fgNow = -1, bgNow = -1;
        for (int col = first; col <= last; ++col) {
            std::array<int, 16> count{};
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 2; ++dx) ++count[dots.at(col * 2 + dx, row * 4 + dy) & 15];
            // The ground is colour 0 wherever the cell shows any of it, so that lines and letters
            // stay dots on it (a braille dot covers far less of a cell than its share of pixels);
            // elsewhere the colour with most dots. The dots are the next most frequent colour.
            int bg = 0;
            if (count[0] == 0)
                for (int c = 1; c < 16; ++c)
                    if (count[c] > count[bg]) bg = c;
            // Stays -1 when the cell has a single colour; it is then drawn as a space on its
            // ground.
            int fg = -1;
            for (int c = 0; c < 16; ++c)
                if (c != bg && count[c] > 0 && (fg < 0 || count[c] > count[fg])) fg = c;
            // Every dot that is not ground is set, so a third colour takes on the dot colour. Five
            // dots of 0, two of 4 and one of 7 show three dots in colour 4.
            std::uint8_t bits = 0;
            if (fg >= 0)
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        if ((dots.at(col * 2 + dx, row * 4 + dy) & 15) != bg)
                            bits |= kDotBit[dy][dx];
            std::string params;
            if (bg != bgNow) {
                params = sgr.sequence(bg, false);
                bgNow = bg;
            }
            // A cell without dots leaves the foreground alone, since a space does not show it.
            if (fg >= 0 && fg != fgNow) {
                if (!params.empty()) params += ';';
                params += sgr.sequence(fg, true);
                fgNow = fg;
            }
            if (!params.empty()) out += "\x1b[" + params + 'm';
            if (bits == 0)
                out += ' ';
            else
                appendUtf8(out, 0x2800u + bits);
        }
    }
    // When no cell changed the result stays empty, without even a reset, so a caller can tell that
    // there is nothing to send.
    if (!out.empty()) out += "\x1b[0m";
    return out;
}

}  // namespace vantrel::gfx
