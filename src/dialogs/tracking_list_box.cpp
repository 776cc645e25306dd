#include "dialogs/tracking_list_box.h"

namespace vantrel {

TrackingListBox::TrackingListBox(const ui::Rect& bounds, ui::ScrollBar* vScrollBar)
    : ui::ListBox(bounds, vScrollBar) {}

void TrackingListBox::focusItem(int item) {
    ui::ListBox::focusItem(item);
    selectedIndex_ = static_cast<std::int16_t>(item);
    selectedText_ = list() ? list()->at(static_cast<std::size_t>(item)) : std::string();
}

}  // namespace vantrel
