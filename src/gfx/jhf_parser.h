// Reader of the Hershey font files (.jhf): one glyph per record of coordinate letter pairs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::gfx {

struct JhfPoint {
    int x = 0;
    int y = 0;  // grows downwards; roman fonts have their capitals from -12 to the baseline at 9
    friend bool operator==(const JhfPoint&, const JhfPoint&) = default;
};

struct JhfGlyph {
    int number = 0;  // the Hershey glyph number from the record (0 in many files)
    int left = 0;    // left and right edges of the glyph's advance box, relative to its centre
    int right = 0;
    std::vector<std::vector<JhfPoint>> strokes;  // pen-down polylines
};

struct JhfResult {
    bool ok = false;
    std::string error;  // what was wrong and on which line, when not ok
    std::vector<JhfGlyph> glyphs;
};

// Parses the text of a .jhf file. A record is a 5-column number, a 3-column count of letter pairs
// (the advance pair included), then the pairs; a record longer than one line continues on the
// next lines. " R" lifts the pen; every other letter stands for its distance from 'R'.
JhfResult parseJhf(std::string_view text);

}  // namespace vantrel::gfx
