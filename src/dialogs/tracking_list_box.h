// A list box that remembers the index and text of the item that last took the focus.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/list_box.h"

namespace vantrel {

class TrackingListBox : public ui::ListBox {
  public:
    TrackingListBox(const ui::Rect& bounds, ui::ScrollBar* vScrollBar);

    // The 0-based index and the text of the item that last took the focus.
    std::int16_t selectedIndex() const { return selectedIndex_; }
    const std::string& selectedText() const { return selectedText_; }
    // The text as a pointer that a choose event can carry.
    std::string* selectedTextRef() { return &selectedText_; }

    // Lines too long for the box show their start, "~" and their end (names that differ only
    // in their last characters, such as dated files, stay apart); off unless set.
    void setKeepLineEnds(bool on) { keepLineEnds_ = on; }
    std::string getText(int item, int maxChars) const override;

    // Marking: Space on a line tells `toggle` its text instead of selecting it, and the lines
    // that `marked` answers true for are drawn in the selected colour behind a check mark.
    void setMarking(std::function<void(const std::string&)> toggle,
                    std::function<bool(const std::string&)> marked);
    void selectItem(int item) override;
    bool isSelected(int item) const override;

    void focusItem(int item) override;
    // A new list also forgets the old selection when the new one is empty.
    void newList(const ui::StringCollection* list) override;

    // Data record: the index of the item that last took the focus, as one 16-bit word;
    // setting it focuses that item.
    void getData(std::span<std::uint8_t> rec) const override;

  private:
    std::string unmarkedText(int item, int maxChars) const;

    std::int16_t selectedIndex_ = 0;
    std::string selectedText_;
    bool keepLineEnds_ = false;
    std::function<void(const std::string&)> toggle_;
    std::function<bool(const std::string&)> marked_;
};

}  // namespace vantrel
