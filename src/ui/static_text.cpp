// Static text: fixed text of a dialog, with carriage-return line breaks, centred lines and
// word wrapping at the view's width.
#include "ui/static_text.h"

#include <array>

namespace vantrel::ui {

namespace {
constexpr std::array<std::uint8_t, 1> kPalette = {dialog_color::StaticText};

bool isBlank(char c) {
    return c == ' ';
}
}  // namespace

std::vector<TextLine> layoutStaticText(std::string_view text, int width, int maxLines) {
    std::vector<TextLine> lines;
    if (width <= 0 || maxLines <= 0) return lines;
    const std::size_t w = static_cast<std::size_t>(width);
    std::size_t i = 0;
    while (i < text.size() && static_cast<int>(lines.size()) < maxLines) {
        bool centre = false;
        // The marks are consumed here, before the paragraph is measured, so they take up no width;
        // a repeated mark changes nothing.
        while (i < text.size() && text[i] == kCentreMark) {
            centre = true;
            ++i;
        }
        std::size_t end = text.find(kLineBreak, i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(i, end - i);
        auto emit = [&](std::string_view s) {
            // In a width of 20, a centred piece of 5 characters starts at column 7; an odd blank
            // left over goes to the right.
            int x = centre ? (width - static_cast<int>(s.size())) / 2 : 0;
            lines.push_back({x, std::string(s)});
        };
        // The wrapping loop makes no line for an empty paragraph, so two breaks in a row would
        // otherwise lose their blank line.
        if (para.empty()) emit(para);
        while (!para.empty() && static_cast<int>(lines.size()) < maxLines) {
            if (para.size() <= w) {
                emit(para);
                break;
            }
            // The last blank that still lets the piece before it fit.
            std::size_t cut = para.rfind(' ', w);
            // Without a usable blank the word is cut at exactly w characters and none are skipped.
            std::size_t keep = w;
            std::size_t skip = w;
            // The search includes position w itself: at width 5, "hello world" breaks at the blank
            // in position 5, keeping 5 and skipping 6. A blank at position 0 is refused because
            // the piece before it would be empty.
            if (cut != std::string_view::npos && cut > 0) {
                keep = cut;
                skip = cut + 1;
            }
            std::string_view piece = para.substr(0, keep);
            while (!piece.empty() && isBlank(piece.back())) piece.remove_suffix(1);
            emit(piece);
            para.remove_prefix(skip);
            while (!para.empty() && isBlank(para.front())) para.remove_prefix(1);
        }
        i = end;
        if (i < text.size()) {
            ++i;  // the carriage return
            // A line feed after the carriage return belongs to the same break. A break that ends
            // the text adds no further line, since the outer loop stops there.
            if (i < text.size() && text[i] == '\n') ++i;
        }
    }
    return lines;
}

StaticText::StaticText(const Rect& bounds, std::string text)
    : View(bounds), text_(std::move(text)) {}

void StaticText::setText(std::string text) {
    text_ = std::move(text);
    drawView();
}

Palette StaticText::getPalette() const {
    return kPalette;
}

void StaticText::draw() {
    Attr color = getColor(1);
    // The layout is made anew on each draw, so it follows the current size and whatever
    // displayText() returns now.
    std::vector<TextLine> lines = layoutStaticText(displayText(), width(), height());
    for (int y = 0; y < height(); ++y) {
        DrawBuffer b(width());
        b.moveChar(0, ' ', color, width());
        if (y < static_cast<int>(lines.size()))
            b.moveStr(lines[static_cast<std::size_t>(y)].x, lines[static_cast<std::size_t>(y)].text,
                      color);
        writeLine(0, y, width(), 1, b);
    }
}

}  // namespace vantrel::ui
