// The help viewer: a scrolling view of one help topic's text, and the "Help" window that
// holds it with its vertical scroll bar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/help_file.h"
#include "ui/static_text.h"
#include "ui/window.h"

namespace vantrel::ui {

class ScrollBar;

// Shown when the help file has no topic for the context asked for.
inline constexpr const char* kNoHelpText = "No help is available for this item.";

class HelpView : public View {
  public:
    // vScrollBar may be nullptr; it must live in the same owner as the view.
    HelpView(const Rect& bounds, ScrollBar* vScrollBar, HelpTopic topic);

    void setTopic(HelpTopic topic);
    const HelpTopic& topic() const { return topic_; }
    // The topic's lines wrapped at the view's width (a line starting with character 3 is
    // centred), and the first one shown.
    const std::vector<TextLine>& lines() const { return lines_; }
    int topLine() const { return top_; }
    void scrollTo(int line);

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;
    void changeBounds(const Rect& bounds) override;

  private:
    void relayout();
    int maxTop() const;
    void updateScrollBar();

    ScrollBar* vScrollBar_ = nullptr;
    HelpTopic topic_;
    std::vector<TextLine> lines_;
    int top_ = 0;
};

// The help window: titled "Help", 52 by 14, centred on the desktop, without a number; its
// interior (two columns and one row in from the frame) is the help view, its right frame
// column the view's scroll bar, which also takes the keyboard. Esc or the close icon ends it.
class HelpWindow : public Window {
  public:
    static constexpr int kWidth = 52;
    static constexpr int kHeight = 14;

    // Shows topic `context` of an open help file, or kNoHelpText when it has none.
    HelpWindow(const HelpFile& file, std::uint16_t context);
    explicit HelpWindow(HelpTopic topic);

    HelpView& view() { return *view_; }
    ScrollBar& scrollBar() { return *scrollBar_; }

    // The gray window colours and two more for the help text (all mapped to entries 24..31).
    Palette getPalette() const override;
    void handleEvent(Event& e) override;

  private:
    HelpView* view_ = nullptr;
    ScrollBar* scrollBar_ = nullptr;
};

}  // namespace vantrel::ui
