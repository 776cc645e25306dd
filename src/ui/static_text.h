// Static text: fixed text of a dialog, with carriage-return line breaks, centred lines and
// word wrapping at the view's width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/view.h"

namespace vantrel::ui {

// Character 13 ends a line; character 3 at the start of a line centres that line (and the
// lines its wrapping makes) within the width.
constexpr char kLineBreak = '\r';
constexpr char kCentreMark = '\x03';

struct TextLine {
    int x = 0;  // column the line starts in
    std::string text;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Lays text out in lines of at most width cells: breaks at carriage returns, wraps at the
// last blank that fits (a word longer than the width is cut), centres marked lines. Stops
// after maxLines lines.
std::vector<TextLine> layoutStaticText(std::string_view text, int width, int maxLines);

class StaticText : public View {
  public:
    StaticText(const Rect& bounds, std::string text);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    void draw() override;
    Palette getPalette() const override;

  protected:
    // The text to show; derived views may compute it when drawing.
    virtual std::string displayText() const { return text_; }

  private:
    std::string text_;
};

}  // namespace vantrel::ui
