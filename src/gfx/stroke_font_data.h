// The stroked fonts' glyph tables, generated at build time from the Hershey font files.
#pragma once

#include <cstdint>

namespace vantrel::gfx {

// A glyph's points are pairs (x, y) in font units; an x of kPenUp starts a new stroke.
inline constexpr std::int8_t kPenUp = -128;

struct StrokeGlyph {
    std::int8_t left = 0;  // advance box edges relative to the glyph's centre
    std::int8_t right = 0;
    std::uint32_t first = 0;  // index of its first pair in the font's point table
    std::uint32_t count = 0;  // number of pairs
};

struct StrokeFontData {
    const char* source;         // the .jhf file it came from
    const StrokeGlyph* glyphs;  // glyph i is the character 32 + i
    int glyphCount;
    const std::int8_t* points;
};

extern const StrokeFontData kTriplexFontData;  // rowmant.jhf
extern const StrokeFontData kSmallFontData;    // rowmans.jhf
extern const StrokeFontData kBoldFontData;     // timesrb.jhf

}  // namespace vantrel::gfx
