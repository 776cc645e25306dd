// A single-column list of lines with a focused line, scrolled by the keyboard, the mouse and
// a linked vertical scroll bar.
#include "ui/list_viewer.h"

#include <algorithm>
#include <array>

#include "ui/group.h"
#include "ui/keys.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_keys.h"
#include "ui/symbols.h"

namespace vantrel::ui {

namespace {
// Active, inactive, focused line, selected line, divider.
constexpr std::array<std::uint8_t, 5> kPalette = {
    dialog_color::ListNormal, dialog_color::ListNormal, dialog_color::ListFocused,
    dialog_color::ListSelected, dialog_color::ListDivider};
}  // namespace

ListViewer::ListViewer(const Rect& bounds, ScrollBar* vScrollBar)
    : View(bounds), vScrollBar_(vScrollBar) {
    setOption(Option::Selectable);
    setOption(Option::FirstClick);
    // The range is still 0 here, so a linked bar starts with the limits 0..0.
    updateScrollBar();
}

Palette ListViewer::getPalette() const {
    return kPalette;
}

void ListViewer::updateScrollBar() {
    if (!vScrollBar_) return;
    int page = std::max(1, height() - 1);
    vScrollBar_->setParams(focused_, 0, std::max(0, range_ - 1), page, 1);
}

void ListViewer::setRange(int range) {
    range_ = std::max(0, range);
    if (focused_ >= range_) focused_ = std::max(0, range_ - 1);
    topItem_ = std::clamp(topItem_, 0, std::max(0, range_ - 1));
    if (focused_ < topItem_) topItem_ = focused_;
    updateScrollBar();
    drawView();
}

void ListViewer::setTopItem(int item) {
    // The last page stays full: 20 lines in a height of 5 allow a top line of at most 15. The
    // focus does not move, so it may end up outside the shown lines.
    topItem_ = std::clamp(item, 0, std::max(0, range_ - height()));
    drawView();
}

void ListViewer::changeBounds(const Rect& bounds) {
    View::changeBounds(bounds);
    if (focused_ >= topItem_ + height()) topItem_ = std::max(0, focused_ - height() + 1);
    updateScrollBar();
}

// Callers may pass positions outside the list, as the wheel and dragging do. An empty list ignores
// the call, because it has no valid line to clamp to.
void ListViewer::focusItemNum(int item) {
    if (range_ <= 0) return;
    focusItem(std::clamp(item, 0, range_ - 1));
}

void ListViewer::focusItem(int item) {
    focused_ = item;
    if (item < topItem_)
        topItem_ = item;
    else if (height() > 0 && item >= topItem_ + height())
        topItem_ = item - height() + 1;
    if (vScrollBar_ && vScrollBar_->value() != item) vScrollBar_->setValue(item);
    drawView();
}

// The item is not sent; receivers get the list and can ask it for focused(), which both callers in
// this class pass as the item.
void ListViewer::selectItem(int) {
    message(owner(), EventKind::Broadcast, cm::ListItemSelected, this);
}

void ListViewer::draw() {
    bool active = state(State::Active) && state(State::Selected);
    Attr normal = getColor(active ? 1 : 2);
    Attr focusedColor = getColor(3);
    Attr selectedColor = getColor(4);
    const int w = width();
    for (int row = 0; row < height(); ++row) {
        int item = topItem_ + row;
        DrawBuffer b(w);
        Attr color = normal;
        bool isFocused = item < range_ && item == focused_ && range_ > 0;
        if (item < range_) {
            if (isFocused && active)
                color = focusedColor;
            else if (isSelected(item))
                color = selectedColor;
        }
        b.moveChar(0, ' ', color, w);
        if (item < range_) {
            // Lines start one column in and are cut at the right edge.
            b.moveStr(1, getText(item, std::max(0, w - 1)), color);
            if (isFocused && useSymbols(*this)) b.putChar(0, kFocusMarker);
        }
        writeLine(0, row, w, 1, b);
    }
    setCursor(1, focused_ - topItem_);
}

bool ListViewer::handleKey(KeyCode k) {
    if (range_ <= 0) return false;
    int page = std::max(1, height());
    if (k == key::Space) {
        selectItem(focused_);
        return true;
    }
    // Letters and Enter stay for the dialog (buttons' hot keys, the default button).
    std::optional<int> n = scrolledPosition(k, focused_, page, range_ - 1);
    // A key that does not scroll is reported as unused, so handleEvent leaves the event for
    // others.
    if (!n) return false;
    focusItemNum(*n);
    return true;
}

void ListViewer::trackMouse(Event& e) {
    int item = topItem_ + makeLocal(e.mouse.where).y;
    // The focus moves before the double click is looked at, so selectItem gets the line under the
    // mouse. A click below the last line changes nothing.
    if (item < range_) focusItemNum(item);
    if (e.mouse.doubleClick) {
        if (item < range_) selectItem(focused_);
        return;
    }
    // Dragging moves the focus; held above or below the list it scrolls.
    while (View::trackMouse(e)) {
        int y = makeLocal(e.mouse.where).y;
        if (y < 0) {
            // Only the repeating MouseAuto events scroll, so moving the mouse outside the list
            // does not speed it up. Each one focuses the line just beyond the edge, and focusItem
            // scrolls by one.
            if (e.what == EventKind::MouseAuto) focusItemNum(topItem_ - 1);
        } else if (y >= height()) {
            if (e.what == EventKind::MouseAuto) focusItemNum(topItem_ + height());
        } else if (topItem_ + y < range_) {
            focusItemNum(topItem_ + y);
        }
    }
}

void ListViewer::handleEvent(Event& e) {
    View::handleEvent(e);
    switch (e.what) {
        case EventKind::MouseDown:
            trackMouse(e);
            e.clear();
            break;
        case EventKind::MouseWheel:
            // Three lines for each wheel step; focusItemNum stops it at both ends.
            focusItemNum(focused_ + 3 * e.mouse.wheel);
            e.clear();
            break;
        case EventKind::Key:
            if (state(State::Selected) && handleKey(e.key.code)) e.clear();
            break;
        case EventKind::Broadcast:
            if (vScrollBar_ && e.message.info == vScrollBar_) {
                // Comparing with focused_ ends the exchange between list and bar: a change that
                // focusItem itself made is not handled again.
                if (e.message.command == cm::ScrollBarChanged && vScrollBar_->value() != focused_) {
                    focusItemNum(vScrollBar_->value());
                } else if (e.message.command == cm::ScrollBarClicked && canTakeFocus()) {
                    focus();
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace vantrel::ui
