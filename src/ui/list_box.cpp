// A list box: a list viewer over a string collection (which it does not own).
#include "ui/list_box.h"

#include "platform/byte_order.h"

namespace vantrel::ui {

ListBox::ListBox(const Rect& bounds, ScrollBar* vScrollBar) : ListViewer(bounds, vScrollBar) {}

// Only the pointer is kept, so the collection must outlive its use here, and the range does not
// follow later changes of its size.
void ListBox::newList(const StringCollection* list) {
    list_ = list;
    setTopItem(0);
    setRange(list_ ? static_cast<int>(list_->size()) : 0);
    // focusItem does not clamp, so an empty list must skip it; setRange has already put the focus
    // at 0.
    if (range() > 0) focusItem(0);
    drawView();
}

// The caller keeps item below the size of the list, as draw does by stopping at the range.
std::string ListBox::getText(int item, int maxChars) const {
    if (!list_ || item < 0 || maxChars <= 0) return {};
    const std::string& s = list_->at(static_cast<std::size_t>(item));
    return s.size() > static_cast<std::size_t>(maxChars)
               ? s.substr(0, static_cast<std::size_t>(maxChars))
               : s;
}

void ListBox::getData(std::span<std::uint8_t> rec) const {
    if (rec.size() < 2) return;
    platform::writeLe16(rec, 0, static_cast<std::uint16_t>(focused()));
}

void ListBox::setData(std::span<const std::uint8_t> rec) {
    if (rec.size() < 2) return;
    focusItemNum(platform::readLe16(rec, 0));
}

}  // namespace vantrel::ui
