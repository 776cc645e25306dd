/*
 * Shows a row of items and turns a bound key or a mouse click into a command by rewriting the
 * caller's event in place. During a click, pressed_ follows the mouse and draw highlights that
 * item.
 */
#include "ui/status_line.h"

namespace vantrel::ui {

StatusLine::StatusLine(const Rect& bounds) : View(bounds) {
    setGrowMode(Grow::LoY | Grow::HiY | Grow::HiX);
}

void StatusLine::setItems(std::vector<StatusItem> items) {
    items_ = std::move(items);
    drawView();
}

int StatusLine::itemAt(int x) const {
    int at = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The 2 counts the blanks draw puts around each text, and both must change together:
        // lengths 6 and 4 occupy columns 0 to 7 and 8 to 13.
        int w = cstrLen(items_[i].text) + 2;
        if (x >= at && x < at + w) return static_cast<int>(i);
        at += w;
    }
    return -1;
}

void StatusLine::draw() {
    DrawBuffer b(width());
    Attr normal = getColor(menu_color::Normal);
    b.moveChar(0, ' ', normal, width());
    int x = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        bool hi = static_cast<int>(i) == pressed_;
        Attr n = getColor(hi ? menu_color::Selected : menu_color::Normal);
        Attr k = getColor(hi ? menu_color::SelectedShortcut : menu_color::Shortcut);
        x += b.moveCStr(x, " " + items_[i].text + " ", n, k);
    }
    writeLine(0, 0, width(), 1, b);
}

void StatusLine::handleEvent(Event& e) {
    if (e.what == EventKind::Key) {
        for (const StatusItem& item : items_) {
            // An item with key 0 answers only to clicks; one with command 0 is passed over, so a
            // later item with the same key can still match.
            if (item.key != 0 && item.key == e.key.code && item.command != 0) {
                e = Event::command(item.command);
                return;
            }
        }
        return;
    }
    if (e.what != EventKind::MouseDown || !mouseInView(e.mouse.where)) return;
    Event m = e;
    pressed_ = itemAt(makeLocal(m.mouse.where).x);
    drawView();
    while (trackMouse(m)) {
        int now = mouseInView(m.mouse.where) ? itemAt(makeLocal(m.mouse.where).x) : -1;
        if (now != pressed_) {
            pressed_ = now;
            drawView();
        }
    }
    // Where the button is released decides, not where it was pressed: sliding to another item
    // chooses that one, and leaving the items chooses none.
    int chosen = mouseInView(m.mouse.where) ? itemAt(makeLocal(m.mouse.where).x) : -1;
    pressed_ = -1;
    drawView();
    if (chosen >= 0 && items_[static_cast<std::size_t>(chosen)].command != 0)
        e = Event::command(items_[static_cast<std::size_t>(chosen)].command);
    else
        e.clear();
}

}  // namespace vantrel::ui
