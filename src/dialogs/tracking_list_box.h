// A list box that remembers the index and text of the item that last took the focus.
#pragma once

#include <cstdint>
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

    void focusItem(int item) override;

private:
    std::int16_t selectedIndex_ = 0;
    std::string selectedText_;
};

}  // namespace vantrel
