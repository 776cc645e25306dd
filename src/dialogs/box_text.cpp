// How the program's boxes measure their text and mark its lines for centring.
#include "dialogs/box_text.h"

#include <algorithm>

#include "ui/static_text.h"

namespace vantrel {

namespace {
constexpr std::size_t kMaxText = 255;
}  // namespace

BoxText MeasureBoxText(std::string_view text, int minWidth) {
    BoxText t;
    std::size_t start = 0;
    int widest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ui::kLineBreak) continue;
        ++t.lines;
        widest = std::max(widest, static_cast<int>(i - start));
        start = i + 1;
    }
    // Text after the last line break is not measured: callers end every line with one.
    if (t.lines == 0) widest = static_cast<int>(text.size());
    t.width = std::max(widest, minWidth);
    if (t.width % 2 != 0) ++t.width;
    t.display = CentredText(text);
    return t;
}

std::string CentredText(std::string_view text) {
    std::string out(1, ui::kCentreMark);
    out.reserve(kMaxText);
    for (char c : text) {
        if (out.size() >= kMaxText) break;
        out.push_back(c);
        if (c == ui::kLineBreak && out.size() < kMaxText) out.push_back(ui::kCentreMark);
    }
    return out;
}

}  // namespace vantrel
