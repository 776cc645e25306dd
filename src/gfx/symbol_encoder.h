// Coloured Unicode symbols for terminals without pictures: braille cells of 2 by 4 dots, each
// cell in two of the picture's colours.
#pragma once

#include <string>

#include "gfx/indexed_image.h"
#include "gfx/picture_fit.h"

namespace vantrel::gfx {

enum class SymbolColours {
    Ansi16,     // the nearest of the 16 standard colours, as ANSI colour numbers
    TrueColour  // the picture's own red, green and blue
};

// The ANSI colour number (0..15) showing the EGA colour number `ega` (0..15).
int ansiForEga(int ega);
// The ANSI colour number of the standard colour nearest to `rgb`.
int nearestAnsi(Rgb rgb);

// Draws the picture over the cell rectangle `cells` (0-based column and row of its top-left
// cell): each row is placed with a cursor move, then its cells as braille characters with
// foreground and background colours. Ends with the colours reset.
std::string encodeSymbols(const IndexedImage& image, Rect cells, SymbolColours colours);

// The picture as the symbols show it: two by four dots per cell of `cells`.
IndexedImage symbolDots(const IndexedImage& image, Rect cells);
// Draws the cells of `dots` (symbolDots) over `cells`; with `before` (the dots shown now, of
// the same size and colours) only the run of changed cells of each row that has any.
std::string encodeSymbolDots(const IndexedImage& dots, const IndexedImage* before, Rect cells,
                             SymbolColours colours);

}  // namespace vantrel::gfx
