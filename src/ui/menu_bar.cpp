#include "ui/menu_bar.h"

#include <algorithm>
#include <cctype>

#include "ui/application.h"
#include "ui/menu_box.h"

namespace vantrel::ui {

namespace {
// The bar starts its first title one column in; each title has a blank on either side.
constexpr int kFirstTitleX = 1;

// Takes an unsigned byte because toupper is undefined for negative values other than EOF, which
// code page characters above 127 would be where char is signed.
char upper(std::uint8_t c) {
    return static_cast<char>(std::toupper(c));
}
}  // namespace

MenuBar::MenuBar(const Rect& bounds) : View(bounds) {
    setOption(Option::PreProcess);
    setGrowMode(Grow::HiX);
}

MenuBar::~MenuBar() {
    closeBox();
}

void MenuBar::setMenu(Menu menu) {
    menu_ = std::move(menu);
    drawView();
}

// Each title takes its cstrLen plus two blanks. With lengths 1 and 6, title 0 starts at column 1,
// title 1 at 4, and an index of 2 or more gives 12, the column after the last title.
int MenuBar::titleX(int i) const {
    int x = kFirstTitleX;
    for (int k = 0; k < i && k < static_cast<int>(menu_.size()); ++k)
        x += cstrLen(menu_[static_cast<std::size_t>(k)].title) + 2;
    return x;
}

// Must use the same widths as titleX. A title's two blanks count as part of it: with lengths 1 and
// 6, columns 1 to 3 give 0, columns 4 to 11 give 1, and the rest give -1.
int MenuBar::titleAt(int x) const {
    int at = kFirstTitleX;
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        int w = cstrLen(menu_[i].title) + 2;
        if (x >= at && x < at + w) return static_cast<int>(i);
        at += w;
    }
    return -1;
}

const MenuItem* MenuBar::findShortcut(KeyCode k) const {
    // Key 0 marks an entry without a shortcut, so a key code of 0 would otherwise match the first
    // such entry.
    if (k == 0) return nullptr;
    // The first enabled match in menu order wins. The pointer returned leads into menu_, so it
    // must not be kept across setMenu.
    for (const Submenu& m : menu_)
        for (const MenuItem& item : m.items)
            if (!item.separator() && !item.disabled && item.key == k) return &item;
    return nullptr;
}

int MenuBar::titleByHotKey(char c) const {
    // Only the typed letter is folded here; the comparison relies on hotKey giving upper case.
    c = upper(static_cast<std::uint8_t>(c));
    for (std::size_t i = 0; i < menu_.size(); ++i)
        if (hotKey(menu_[i].title) == c) return static_cast<int>(i);
    return -1;
}

// The range check covers both the idle value -1 and an index left over from a longer menu.
const Submenu* MenuBar::current() const {
    if (sel_ < 0 || sel_ >= static_cast<int>(menu_.size())) return nullptr;
    return &menu_[static_cast<std::size_t>(sel_)];
}

void MenuBar::draw() {
    DrawBuffer b(width());
    b.moveChar(0, ' ', getColor(menu_color::Normal), width());
    int x = kFirstTitleX;
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        bool hi = active_ && static_cast<int>(i) == sel_;
        Attr n = getColor(hi ? menu_color::Selected : menu_color::Normal);
        Attr k = getColor(hi ? menu_color::SelectedShortcut : menu_color::Shortcut);
        // The value moveCStr returns must equal cstrLen plus 2, or the drawn titles drift away
        // from what titleX and titleAt compute.
        x += b.moveCStr(x, " " + menu_[i].title + " ", n, k);
    }
    writeLine(0, 0, width(), 1, b);
}

std::uint16_t MenuBar::getHelpCtx() const {
    if (!active_) return helpCtx_;
    const Submenu* m = current();
    if (!m) return helpCtx_;
    if (open_ && item_ >= 0 && item_ < static_cast<int>(m->items.size()))
        return m->items[static_cast<std::size_t>(item_)].helpCtx;
    return m->helpCtx;
}

void MenuBar::handleEvent(Event& e) {
    if (menu_.empty()) return;
    if (e.what == EventKind::Key) {
        if (const MenuItem* item = findShortcut(e.key.code)) {
            std::uint16_t c = item->command;
            e.clear();
            putEvent(Event::command(c));
            return;
        }
        char a = altCodeToChar(e.key.code);
        int t = a ? titleByHotKey(a) : -1;
        if (t >= 0) {
            // Consumed first, because activate can run a whole menu session before it returns.
            e.clear();
            std::uint16_t c = activate(t, true);
            if (c) putEvent(Event::command(c));
        }
    } else if (e.what == EventKind::MouseDown && mouseInView(e.mouse.where)) {
        int t = titleAt(makeLocal(e.mouse.where).x);
        e.clear();
        if (t < 0) return;
        // The release that belongs to this click arrives inside the loop; with the flag clear it
        // leaves the new pull-down open.
        closeOnRelease_ = false;
        std::uint16_t c = activate(t, true);
        if (c) putEvent(Event::command(c));
    }
}

std::uint16_t MenuBar::activate(int title, bool open) {
    Application* app = application();
    if (!app || menu_.empty() || active_) return 0;
    sel_ = std::clamp(title, 0, static_cast<int>(menu_.size()) - 1);
    item_ = -1;
    result_ = 0;
    active_ = true;
    if (open) openBox();
    // execView runs execute() with the bar as the application's current view, so the help
    // context follows the highlight.
    Group* o = owner();
    if (o)
        o->execView(*this);
    else
        execute();
    return result_;
}

// Relies on activate for sel_, item_ and result_, and resets only done_ itself. On the way out the
// selection returns to idle, but result_ stays for activate to read.
std::uint16_t MenuBar::execute() {
    done_ = false;
    active_ = true;
    drawView();
    while (!done_) {
        Event e;
        getEvent(e);
        step(e);
    }
    closeBox();
    active_ = false;
    sel_ = -1;
    item_ = -1;
    drawView();
    return result_;
}

// The command is ignored: ending the loop from outside returns 0 unless an entry had already been
// chosen.
void MenuBar::endModal(std::uint16_t) {
    done_ = true;
}

void MenuBar::openBox() {
    const Submenu* m = current();
    if (!m) return;
    closeBox();
    Group* app = owner();
    Point size = MenuBox::sizeFor(*m);
    int x = titleX(sel_);
    // Shifts the box left to fit: 30 columns wide under a title at column 60 of an 80-column
    // owner, it starts at 50. A box wider than the owner starts at 0.
    if (app) x = std::max(0, std::min(x, app->width() - size.x));
    box_ = std::make_unique<MenuBox>(*this, Rect(x, bounds_.b.y, x + size.x, bounds_.b.y + size.y));
    if (app) app->insertView(*box_);
    open_ = true;
    item_ = -1;
    firstItem();
    drawView();
}

// Leaves sel_ alone, so the title stays lit after Esc. The box must leave its group before reset
// frees it, since box_ owns it and the group does not.
void MenuBar::closeBox() {
    if (box_) {
        if (Group* o = box_->owner()) o->remove(*box_);
        box_.reset();
    }
    open_ = false;
    item_ = -1;
    drawView();
}

// Steps with wrap-around and skips separators. Disabled entries can be lit, though choose refuses
// them. The loop makes at most n steps, so a pull-down of separators alone leaves item_ unchanged.
void MenuBar::moveItem(int delta) {
    const Submenu* m = current();
    if (!m || m->items.empty()) return;
    int n = static_cast<int>(m->items.size());
    // With nothing lit, starting just outside the list makes the first step land on entry 0 going
    // down or n - 1 going up.
    int i = item_ < 0 ? (delta > 0 ? -1 : n) : item_;
    for (int step = 0; step < n; ++step) {
        // Adding n repairs the negative remainder: from entry 0 of 5, a step of -1 gives -1, then
        // 4.
        i = ((i + delta) % n + n) % n;
        const MenuItem& it = m->items[static_cast<std::size_t>(i)];
        if (!it.separator()) {
            item_ = i;
            drawView();
            return;
        }
    }
}

void MenuBar::firstItem() {
    item_ = -1;
    moveItem(1);
}

void MenuBar::lastItem() {
    item_ = -1;
    moveItem(-1);
}

// An index of -1, a separator or a disabled entry does nothing, and the menu stays open.
void MenuBar::choose(int item) {
    const Submenu* m = current();
    if (!m || item < 0 || item >= static_cast<int>(m->items.size())) return;
    const MenuItem& it = m->items[static_cast<std::size_t>(item)];
    if (it.separator() || it.disabled) return;
    result_ = it.command;
    done_ = true;
}

void MenuBar::step(Event& e) {
    switch (e.what) {
        case EventKind::Key:
            stepKey(e.key.code);
            break;
        case EventKind::MouseDown:
        case EventKind::MouseUp:
        case EventKind::MouseMove:
        case EventKind::MouseAuto:
            stepMouse(e);
            break;
        case EventKind::Command:
            // A command from elsewhere (a status-line click) ends the menu and then runs.
            putEvent(e);
            done_ = true;
            break;
        case EventKind::Nothing: {
            Application* app = application();
            if (!app || app->inputEnded()) done_ = true;
            break;
        }
        default:
            break;
    }
}

void MenuBar::stepKey(KeyCode k) {
    // At least 1, because activate refuses an empty menu; the remainder below depends on that.
    int n = static_cast<int>(menu_.size());
    switch (k) {
        case key::Left:
        case key::Right:
            sel_ = ((sel_ + (k == key::Left ? -1 : 1)) % n + n) % n;
            if (open_)
                openBox();
            else
                drawView();
            return;
        case key::Down:
            if (!open_)
                openBox();
            else
                moveItem(1);
            return;
        case key::Up:
            if (!open_) {
                openBox();
                // openBox has lit the first entry, so the highlight is moved to the last one
                // afterwards.
                lastItem();
            } else {
                moveItem(-1);
            }
            return;
        case key::Home:
            if (open_) {
                firstItem();
            } else {
                sel_ = 0;
                drawView();
            }
            return;
        case key::End:
            if (open_) {
                lastItem();
            } else {
                sel_ = n - 1;
                drawView();
            }
            return;
        case key::Enter:
            if (!open_)
                openBox();
            else
                choose(item_);
            return;
        case key::Esc:
            if (open_)
                closeBox();
            else
                done_ = true;
            return;
        case key::F10:
            done_ = true;
            return;
        default:
            break;
    }
    if (const MenuItem* item = findShortcut(k)) {
        result_ = item->command;
        done_ = true;
        return;
    }
    if (char a = altCodeToChar(k)) {
        int t = titleByHotKey(a);
        if (t >= 0) {
            sel_ = t;
            openBox();
        }
        // An Alt letter that matches no title stops here and is not tried as a plain hot letter.
        return;
    }
    std::uint8_t ch = charOf(k);
    if (ch <= ' ') return;
    char c = upper(ch);
    // With a box open the letter is looked up among its entries only, otherwise among the titles.
    if (open_) {
        const Submenu* m = current();
        for (std::size_t i = 0; m && i < m->items.size(); ++i) {
            if (!m->items[i].separator() && hotKey(m->items[i].text) == c) {
                item_ = static_cast<int>(i);
                choose(item_);
                return;
            }
        }
    } else {
        int t = titleByHotKey(c);
        if (t >= 0) {
            sel_ = t;
            openBox();
        }
    }
}

void MenuBar::stepMouse(const Event& e) {
    Point p = e.mouse.where;
    bool onBar = mouseInView(p);
    bool onBox = box_ && box_->mouseInView(p);
    if (e.what == EventKind::MouseUp) {
        if (onBox) {
            // The frame and separators give -1, so releasing there keeps the menu open.
            int i = box_->itemAt(p);
            if (i >= 0) choose(i);
        } else if (onBar) {
            if (closeOnRelease_ || titleAt(makeLocal(p).x) < 0) done_ = true;
        } else {
            done_ = true;
        }
        closeOnRelease_ = false;
        return;
    }
    if (e.what == EventKind::MouseDown && !onBar && !onBox) {
        done_ = true;
        return;
    }
    if (e.what == EventKind::MouseMove && !(e.mouse.buttons & button::Left)) return;
    if (onBar) {
        int t = titleAt(makeLocal(p).x);
        if (t < 0) return;
        // Pressing the title of the open pull-down only marks it; the release on the bar then ends
        // the menu.
        if (e.what == EventKind::MouseDown && open_ && t == sel_) {
            closeOnRelease_ = true;
            return;
        }
        // Without this test each drag event over the same title would rebuild the box.
        if (t != sel_ || !open_) {
            sel_ = t;
            openBox();
            // openBox lights the first entry for keyboard use; with the mouse none is lit until
            // the pointer reaches one.
            item_ = -1;
            drawView();
        }
    } else if (onBox) {
        int i = box_->itemAt(p);
        // Over the frame or a separator the last highlight stays.
        if (i != item_ && i >= 0) {
            item_ = i;
            drawView();
        }
    }
}

}  // namespace vantrel::ui
