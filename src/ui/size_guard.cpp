/*
 * Stands between the toolkit and the inner backend: while the terminal is below the minimum size,
 * frames going out are replaced by a notice and most events coming in are dropped. Both paths ask
 * tooSmall() on each call and store nothing, so they follow whatever size the inner backend
 * reports at that moment.
 */
#include "ui/size_guard.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel::ui {

namespace {

constexpr Attr kNoticeAttr = 0x07;

// A word longer than width is not cut but gets a line of its own; makeSizeNotice clips it at the
// right edge.
std::vector<std::string> wrapWords(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        std::string word = text.substr(i, j - i);
        i = j + 1;
        // The 1 is the joining blank: at width 10, "Please" and "enlarge" need 6 + 1 + 7 = 14, so
        // "enlarge" starts a new line.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += line.empty() ? word : " " + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

ScreenBuffer makeSizeNotice(int columns, int rows) {
    ScreenBuffer out(columns, rows);
    out.fill(Cell{' ', kNoticeAttr});
    if (columns <= 0 || rows <= 0) return out;
    std::vector<std::string> lines =
        wrapWords("Please enlarge the terminal to at least " + std::to_string(kMinColumns) + " x " +
                      std::to_string(kMinRows),
                  columns);
    for (auto& l : wrapWords(
             "(it is now " + std::to_string(columns) + " x " + std::to_string(rows) + ")", columns))
        lines.push_back(l);
    // With more lines than rows the difference is negative; top then stays 0 and the last lines
    // are left out.
    int top = std::max(0, (rows - static_cast<int>(lines.size())) / 2);
    for (std::size_t n = 0; n < lines.size() && top + static_cast<int>(n) < rows; ++n) {
        const std::string& l = lines[n];
        int left = std::max(0, (columns - static_cast<int>(l.size())) / 2);
        for (std::size_t k = 0; k < l.size() && left + static_cast<int>(k) < columns; ++k)
            out.at(left + static_cast<int>(k), top + static_cast<int>(n)).ch =
                static_cast<std::uint8_t>(l[k]);
    }
    return out;
}

bool passesSizeNotice(const Event& e) {
    if (e.isMouse()) return false;
    if (e.what == EventKind::Key) return e.key.code == key::AltX;
    return true;  // the resize broadcast, and what the backend itself says (a hung-up terminal)
}

void SizeGuard::present(const ScreenBuffer& screen, const CursorState& cursor) {
    if (tooSmall())
        inner().present(makeSizeNotice(inner().columns(), inner().rows()), CursorState{});
    else
        inner().present(screen, cursor);
}

std::optional<Event> SizeGuard::nextEvent(int timeoutMs) {
    while (std::optional<Event> e = inner().nextEvent(timeoutMs)) {
        // The size is checked after the event has arrived, and a dropped event leads to another
        // wait instead of an empty result.
        if (!tooSmall() || passesSizeNotice(*e)) return e;
    }
    return std::nullopt;
}

}  // namespace vantrel::ui
