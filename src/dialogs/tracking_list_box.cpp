// A list box that remembers the index and text of the item that last took the focus.
#include "dialogs/tracking_list_box.h"

namespace vantrel {

TrackingListBox::TrackingListBox(const ui::Rect& bounds, ui::ScrollBar* vScrollBar)
    : ui::ListBox(bounds, vScrollBar) {}

namespace {
constexpr char kCheckMark = '\xFB';  // code page 437's check mark
}

void TrackingListBox::setMarking(std::function<void(const std::string&)> toggle,
                                 std::function<bool(const std::string&)> marked) {
    toggle_ = std::move(toggle);
    marked_ = std::move(marked);
}

void TrackingListBox::selectItem(int item) {
    if (!toggle_ || !list() || item < 0 || item >= range()) {
        ui::ListBox::selectItem(item);
        return;
    }
    toggle_(list()->at(static_cast<std::size_t>(item)));
    drawView();
}

bool TrackingListBox::isSelected(int item) const {
    if (ui::ListBox::isSelected(item)) return true;
    return marked_ && list() && item >= 0 && item < range() &&
           marked_(list()->at(static_cast<std::size_t>(item)));
}

std::string TrackingListBox::getText(int item, int maxChars) const {
    if (marked_ && list() && item >= 0 && item < range() && maxChars > 1 &&
        marked_(list()->at(static_cast<std::size_t>(item)))) {
        return kCheckMark + unmarkedText(item, maxChars - 1);
    }
    return unmarkedText(item, maxChars);
}

std::string TrackingListBox::unmarkedText(int item, int maxChars) const {
    std::string text = ui::ListBox::getText(item, maxChars);
    constexpr int kFewest = 5;  // below this a cut name tells nothing more
    if (!keepLineEnds_ || maxChars < kFewest || !list()) return text;
    const std::string& whole = list()->at(static_cast<std::size_t>(item));
    const auto width = static_cast<std::size_t>(maxChars);
    if (whole.size() <= width) return text;
    const std::size_t head = (width - 1) / 3;
    return whole.substr(0, head) + "~" + whole.substr(whole.size() - (width - 1 - head));
}

void TrackingListBox::focusItem(int item) {
    ui::ListBox::focusItem(item);
    selectedIndex_ = static_cast<std::int16_t>(item);
    selectedText_ = list() ? list()->at(static_cast<std::size_t>(item)) : std::string();
}

void TrackingListBox::newList(const ui::StringCollection* list) {
    selectedIndex_ = 0;
    selectedText_.clear();
    ui::ListBox::newList(list);
}

void TrackingListBox::getData(std::span<std::uint8_t> rec) const {
    if (rec.size() < 2) return;
    const auto v = static_cast<std::uint16_t>(selectedIndex_);
    rec[0] = static_cast<std::uint8_t>(v & 0xFF);
    rec[1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace vantrel
