// The reader of the Hershey font files over any text. Input: the file. Must hold: the answer is
// either glyphs or one error naming its line; no glyph holds an empty stroke or more points
// than its record's letter pairs, and every coordinate is a letter's distance from 'R'.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "gfx/jhf_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vantrel::gfx::JhfResult result = vantrel::gfx::parseJhf(text);
    if (!result.ok) {
        FUZZ_CHECK(result.error.starts_with("line "));
        return 0;
    }
    FUZZ_CHECK(result.error.empty());
    // A record is at least a header of 8 characters and its advance pair.
    FUZZ_CHECK(result.glyphs.size() * 10 <= size);
    std::size_t points = 0;
    for (const vantrel::gfx::JhfGlyph& g : result.glyphs) {
        for (const int edge : {g.left, g.right})
            FUZZ_CHECK(edge >= -128 - 'R' && edge <= 127 - 'R');
        for (const auto& stroke : g.strokes) {
            FUZZ_CHECK(!stroke.empty());
            for (const vantrel::gfx::JhfPoint& p : stroke) {
                FUZZ_CHECK(p.x >= -128 - 'R' && p.x <= 127 - 'R');
                FUZZ_CHECK(p.y >= -128 - 'R' && p.y <= 127 - 'R');
                FUZZ_CHECK(!(p.x == ' ' - 'R' && p.y == 0));  // " R" lifts the pen
            }
            points += stroke.size();
        }
    }
    FUZZ_CHECK(points * 2 <= size);
    return 0;
}
