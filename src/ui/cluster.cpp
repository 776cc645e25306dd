// A cluster: the common part of radio buttons and check boxes.
#include "ui/cluster.h"

#include <algorithm>
#include <array>

#include "platform/byte_order.h"
#include "ui/hot_key.h"
#include "ui/keys.h"
#include "ui/symbols.h"

namespace vantrel::ui {

namespace {
// Normal text, focused item, normal hot letter, focused item's hot letter, disabled.
constexpr std::array<std::uint8_t, 5> kPalette = {
    dialog_color::ClusterNormal, dialog_color::ClusterSelected, dialog_color::ClusterShortcut,
    dialog_color::ClusterShortcut, dialog_color::ClusterDisabled};

// The marker box and the blank after the widest item.
constexpr int kBoxWidth = 5;
// Five cells of box and one blank: a column whose widest label has 8 characters takes 14 cells.
constexpr int kColumnGap = kBoxWidth + 1;
}  // namespace

// Fills the columns from top to bottom. With 2 rows, "~A~b", "Cde" and "F" go to (0, 0), (0, 1)
// and (9, 0): the widest label of the first column is 3, plus the gap of 6.
std::vector<Point> layoutClusterItems(const std::vector<std::string>& items, int rows) {
    // With 0 rows the loop below would never advance.
    rows = std::max(1, rows);
    std::vector<Point> places;
    places.reserve(items.size());
    int x = 0;
    for (std::size_t first = 0; first < items.size(); first += static_cast<std::size_t>(rows)) {
        int widest = 0;
        std::size_t last = std::min(items.size(), first + static_cast<std::size_t>(rows));
        for (std::size_t i = first; i < last; ++i) {
            places.push_back({x, static_cast<int>(i - first)});
            widest = std::max(widest, cstrLen(items[i]));
        }
        x += widest + kColumnGap;
    }
    return places;
}

Cluster::Cluster(const Rect& bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)) {
    setOption(Option::Selectable);
    setOption(Option::FirstClick);
    // Alt+letter is taken before the focused control, the plain letter after it.
    setOption(Option::PreProcess);
    setOption(Option::PostProcess);
    showCursor();
    // Needs items_ and the height taken from the bounds, both set by the initialisers.
    relayout();
}

Palette Cluster::getPalette() const {
    return kPalette;
}

void Cluster::relayout() {
    // The places come first, since setFocusedItem() reads them to put the cursor on the item's new
    // cell.
    places_ = layoutClusterItems(items_, height());
    setFocusedItem(sel_);
}

void Cluster::changeBounds(const Rect& bounds) {
    // The base call comes first because the layout is made from the new height.
    View::changeBounds(bounds);
    relayout();
}

void Cluster::setValue(std::uint16_t v) {
    value_ = v;
    drawView();
}

void Cluster::getData(std::span<std::uint8_t> rec) const {
    if (rec.size() < 2) return;
    platform::writeLe16(rec, 0, value_);
}

void Cluster::setData(std::span<const std::uint8_t> rec) {
    if (rec.size() < 2) return;
    setValue(platform::readLe16(rec, 0));
}

Point Cluster::itemOrigin(int item) const {
    if (item < 0 || item >= itemCount()) return {0, 0};
    return places_[static_cast<std::size_t>(item)];
}

// Must give the same width as layoutClusterItems(), or clicks would miss the drawn items. The last
// column may be short: of 5 items in 2 rows, column 2 holds only item 4.
int Cluster::columnWidth(int column) const {
    int rows = std::max(1, height());
    int widest = 0;
    for (int i = column * rows; i < std::min(itemCount(), (column + 1) * rows); ++i)
        widest = std::max(widest, cstrLen(items_[static_cast<std::size_t>(i)]));
    return widest + kColumnGap;
}

int Cluster::itemAt(Point local) const {
    if (!extent().contains(local)) return -1;
    int rows = std::max(1, height());
    for (int i = 0; i < itemCount(); ++i) {
        Point p = places_[static_cast<std::size_t>(i)];
        // The whole width of the column counts, so a click on the blanks after a short label still
        // hits its item.
        if (p.y == local.y && local.x >= p.x && local.x < p.x + columnWidth(i / rows)) return i;
    }
    return -1;
}

// Moves the keyboard item and the cursor without calling movedTo(), so the value stays as it is.
// An index out of range goes to the nearest item; an empty cluster keeps sel_ at 0. The cursor
// stands on the mark, two cells into the box.
void Cluster::setFocusedItem(int item) {
    if (itemCount() == 0) {
        sel_ = 0;
        setCursor(2, 0);
        return;
    }
    sel_ = std::clamp(item, 0, itemCount() - 1);
    Point p = itemOrigin(sel_);
    setCursor(p.x + 2, p.y);
    drawView();
}

// The way the arrow keys move: unlike setFocusedItem() alone, it lets a derived class change the
// value through movedTo(). The last redraw shows that change.
void Cluster::moveTo(int item) {
    setFocusedItem(item);
    movedTo(sel_);
    drawView();
}

void Cluster::draw() {
    Attr normal = getColor(1), normalHot = getColor(3);
    Attr focused = getColor(2), focusedHot = getColor(4);
    if (state(State::Disabled)) normal = normalHot = focused = focusedHot = getColor(5);
    for (int y = 0; y < height(); ++y) {
        DrawBuffer b(width());
        b.moveChar(0, ' ', normal, width());
        for (int i = 0; i < itemCount(); ++i) {
            Point p = places_[static_cast<std::size_t>(i)];
            if (p.y != y) continue;
            bool onIt = state(State::Focused) && i == sel_;
            Attr text = onIt ? focused : normal;
            Attr hot = onIt ? focusedHot : normalHot;
            b.moveStr(p.x, box(), text);
            if (mark(i)) b.putChar(p.x + 2, markChar());
            b.moveCStr(p.x + kBoxWidth, items_[static_cast<std::size_t>(i)], text, hot);
            if (onIt && useSymbols(*this)) b.putChar(p.x, kFocusMarker);
        }
        writeLine(0, y, width(), 1, b);
    }
}

void Cluster::handleEvent(Event& e) {
    View::handleEvent(e);
    const int count = itemCount();
    // With no items there is nothing to press, and the modulo and wrap-around steps below rely on
    // count being at least 1.
    if (count == 0) return;
    const int rows = std::max(1, height());
    switch (e.what) {
        case EventKind::MouseDown: {
            // The keyboard item follows the pointer while the button is held, but only the item
            // under the release is pressed. Released off the items, nothing is pressed and the
            // last item passed stays the keyboard item.
            int item = itemAt(makeLocal(e.mouse.where));
            if (item >= 0) setFocusedItem(item);
            while (trackMouse(e)) {
                int over = itemAt(makeLocal(e.mouse.where));
                if (over >= 0) setFocusedItem(over);
            }
            int released = itemAt(makeLocal(e.mouse.where));
            if (released >= 0) {
                setFocusedItem(released);
                press(released);
            }
            drawView();
            e.clear();
            break;
        }
        case EventKind::Key: {
            bool focused = state(State::Focused);
            // The cluster also gets keys in the pre-process and post-process phases; arrows and
            // Space must act only in its own turn as the focused control.
            if (focused && owner() && owner()->phase() == Phase::Focused) {
                int n = -1;
                switch (e.key.code) {
                    case key::Up:
                        n = sel_ > 0 ? sel_ - 1 : count - 1;
                        break;
                    case key::Down:
                        n = sel_ + 1 < count ? sel_ + 1 : 0;
                        break;
                    case key::Right:
                        // With 5 items in 2 rows, Right from item 4 gives 6, past the end, so it
                        // goes to 4 % 2 + 1 = 1; from item 3 the next row would be 2, which does
                        // not exist, so it wraps to item 0.
                        n = sel_ + rows;
                        if (n >= count) {
                            // Past the last column: the next row of the first column.
                            n = sel_ % rows + 1;
                            if (n >= rows || n >= count) n = 0;
                        }
                        break;
                    case key::Left:
                        // With 5 items in 2 rows, Left from item 1 gives row 0 and then steps 0,
                        // 2, 4 to the last column; from item 0 there is no previous row, so it
                        // goes to the last item.
                        n = sel_ - rows;
                        if (n < 0) {
                            // Before the first column: the previous row of the last column
                            // that has one.
                            int row = sel_ % rows - 1;
                            if (row < 0) {
                                n = count - 1;
                            } else {
                                n = row;
                                while (n + rows < count) n += rows;
                            }
                        }
                        break;
                    case key::Space:
                        press(sel_);
                        drawView();
                        e.clear();
                        return;
                    default:
                        break;
                }
                // Still -1 when the key was no arrow; such a key goes on to the hot letters.
                if (n >= 0) {
                    moveTo(n);
                    e.clear();
                    return;
                }
            }
            for (int i = 0; i < count; ++i) {
                char hot = hotKey(items_[static_cast<std::size_t>(i)]);
                // The first match returns, so of two items with the same hot letter the earlier
                // one is pressed.
                if (isHotKey(e, hot, focused || inPostProcess(*this))) {
                    if (canTakeFocus()) focus();
                    setFocusedItem(i);
                    press(i);
                    drawView();
                    e.clear();
                    return;
                }
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace vantrel::ui
