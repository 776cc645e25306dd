/*
 * Draws one pull-down as a framed list and tells which entry lies under a screen cell. The entries
 * and the highlight are read from the bar at each call, so the bar must outlive the box. Entry i
 * sits on row i + 1, a rule that sizeFor, itemAt and draw share.
 */
#include "ui/menu_box.h"

#include <algorithm>

#include "ui/menu_bar.h"

namespace vantrel::ui {

MenuBox::MenuBox(const MenuBar& bar, const Rect& bounds) : View(bounds), bar_(bar) {
    state_.set(State::Shadow);
}

Point MenuBox::sizeFor(const Submenu& m) {
    int text = 0, shortcut = 0;
    for (const MenuItem& it : m.items) {
        text = std::max(text, cstrLen(it.text));
        shortcut = std::max(shortcut, static_cast<int>(it.shortcutText.size()));
    }
    // Four columns hold the frame and a blank on each side; shortcuts add a gap of three. Text of
    // 20 and a shortcut of 5 give 20 + 4 + 8 = 32.
    int w = text + 4 + (shortcut > 0 ? shortcut + 3 : 0);
    w = std::max(w, cstrLen(m.title) + 4);
    return {w, static_cast<int>(m.items.size()) + 2};
}

int MenuBox::itemAt(Point global) const {
    if (!mouseInView(global)) return -1;
    Point p = makeLocal(global);
    const Submenu* m = bar_.currentSubmenu();
    // The side frame columns belong to no entry.
    if (!m || p.x <= 0 || p.x >= width() - 1) return -1;
    int i = p.y - 1;
    if (i < 0 || i >= static_cast<int>(m->items.size())) return -1;
    if (m->items[static_cast<std::size_t>(i)].separator()) return -1;
    return i;
}

void MenuBox::draw() {
    const Submenu* m = bar_.currentSubmenu();
    if (!m) return;
    int w = width();
    Attr normal = getColor(menu_color::Normal);
    DrawBuffer b(w);
    b.moveChar(0, 196, normal, w);
    b.putChar(0, 218);
    b.putChar(w - 1, 191);
    writeLine(0, 0, w, 1, b);
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        int y = static_cast<int>(i) + 1;
        if (it.separator()) {
            b.moveChar(0, 196, normal, w);
            b.putChar(0, 195);
            b.putChar(w - 1, 180);
        } else {
            bool hi = static_cast<int>(i) == bar_.highlightedItem();
            int nc = it.disabled ? (hi ? menu_color::SelectedDisabled : menu_color::Disabled)
                                 : (hi ? menu_color::Selected : menu_color::Normal);
            // A disabled entry shows its hot letter in the same colour as the rest of its text.
            int kc = it.disabled ? nc : (hi ? menu_color::SelectedShortcut : menu_color::Shortcut);
            Attr n = getColor(nc);
            b.moveChar(0, ' ', normal, w);
            b.putChar(0, 179);
            b.putChar(w - 1, 179);
            b.moveChar(1, ' ', n, w - 2);
            b.moveCStr(2, it.text, n, getColor(kc));
            // Right-aligned, leaving a blank before the frame: in a box 32 wide, a shortcut of 5
            // starts at column 25.
            if (!it.shortcutText.empty())
                b.moveStr(w - 2 - static_cast<int>(it.shortcutText.size()), it.shortcutText, n);
        }
        writeLine(0, y, w, 1, b);
    }
    b.moveChar(0, 196, normal, w);
    b.putChar(0, 192);
    b.putChar(w - 1, 217);
    writeLine(0, height() - 1, w, 1, b);
}

}  // namespace vantrel::ui
