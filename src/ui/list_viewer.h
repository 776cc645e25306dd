// A single-column list of lines with a focused line, scrolled by the keyboard, the mouse and
// a linked vertical scroll bar. Derived views say what the lines are (getText).
#pragma once

#include <string>

#include "ui/view.h"

namespace vantrel::ui {

class ScrollBar;

class ListViewer : public View {
  public:
    // vScrollBar may be nullptr; the bar must live in the same owner as the list.
    ListViewer(const Rect& bounds, ScrollBar* vScrollBar);

    int range() const { return range_; }
    // The number of lines; the focused line stays inside it.
    void setRange(int range);
    int focused() const { return focused_; }
    int topItem() const { return topItem_; }
    void setTopItem(int item);
    ScrollBar* vScrollBar() const { return vScrollBar_; }

    // Moves the focus to item (clamped to the list) and scrolls it into view.
    void focusItemNum(int item);
    // The focus moves to item (0 .. range - 1): every way of moving the focus ends here,
    // so a derived list can follow the focused line by overriding it (and calling this).
    virtual void focusItem(int item);
    // The user chose item: a double click or Space. Tells the owner with a
    // cm::ListItemSelected broadcast carrying the list.
    virtual void selectItem(int item);
    // The text of item, at most maxChars characters are shown.
    virtual std::string getText(int item, int maxChars) const = 0;
    // Whether item is drawn in the selected colour (the focused line, when the list does
    // not have the focus).
    virtual bool isSelected(int item) const { return item == focused_; }

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;
    void changeBounds(const Rect& bounds) override;

  private:
    void updateScrollBar();
    bool handleKey(KeyCode k);
    void trackMouse(Event& e);

    ScrollBar* vScrollBar_ = nullptr;
    int range_ = 0;
    int focused_ = 0;
    int topItem_ = 0;
};

}  // namespace vantrel::ui
