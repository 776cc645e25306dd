// Reader of the Hershey font files (.jhf).
#include "gfx/jhf_parser.h"

#include <charconv>

namespace vantrel::gfx {

namespace {

// Reads a right-aligned decimal field; blanks around the digits are allowed.
bool readField(std::string_view field, int& value) {
    // An all-blank field fails. In "1 2" the conversion stops at the inner blank, so the end check
    // below rejects it.
    std::size_t b = field.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    std::size_t e = field.find_last_not_of(' ');
    std::string_view digits = field.substr(b, e - b + 1);
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && ptr == digits.data() + digits.size();
}

// Blank lines are kept, so that index + 1 stays the line number in the file. The views point into
// `text`.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A carriage return left in place would be counted as a coordinate letter and shift the
        // pairs after it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Glyphs keep the file's order. On an error, those read before it stay in the result with `ok`
// false; a text without records is a success with no glyphs.
JhfResult parseJhf(std::string_view text) {
    JhfResult result;
    std::vector<std::string_view> lines = splitLines(text);
    std::size_t i = 0;
    while (i < lines.size()) {
        std::string_view line = lines[i];
        // Taken before any continuation lines are consumed, so an error names the line where the
        // record starts.
        std::size_t lineNo = i + 1;
        ++i;
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        JhfGlyph glyph;
        int pairs = 0;
        if (line.size() < 8 || !readField(line.substr(0, 5), glyph.number) ||
            !readField(line.substr(5, 3), pairs) || pairs < 1) {
            result.error = "line " + std::to_string(lineNo) + ": bad record header";
            return result;
        }
        std::string data(line.substr(8));
        // A count of 4 needs 8 letters: the advance pair and three more pairs. Continuation lines
        // are appended whole, and letters beyond the count are ignored.
        std::size_t needed = static_cast<std::size_t>(pairs) * 2;
        while (data.size() < needed && i < lines.size()) data += lines[i++];
        if (data.size() < needed) {
            result.error = "line " + std::to_string(lineNo) + ": record ends early";
            return result;
        }
        // The count is at least 1, so both letters exist. "MW" gives -5 and 5, an advance of 10
        // units.
        glyph.left = data[0] - 'R';
        glyph.right = data[1] - 'R';
        std::vector<JhfPoint> stroke;
        for (std::size_t k = 2; k < needed; k += 2) {
            // Both letters must match: a blank followed by another letter is an ordinary point
            // with x = -50.
            if (data[k] == ' ' && data[k + 1] == 'R') {
                // Skipping empty strokes means that a leading or doubled pen lift adds nothing.
                if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
                stroke.clear();
                continue;
            }
            stroke.push_back({data[k] - 'R', data[k + 1] - 'R'});
        }
        // The last stroke has no pen lift after it, so it is stored here.
        if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
        result.glyphs.push_back(std::move(glyph));
    }
    result.ok = true;
    return result;
}

}  // namespace vantrel::gfx
