// A scroll bar, vertical when one column wide, horizontal otherwise.
#include "ui/scroll_bar.h"

#include <algorithm>
#include <array>

#include "ui/group.h"
#include "ui/keys.h"

namespace vantrel::ui {

namespace {
// Page area, arrows, thumb (the same numbers in a window's and a dialog's palette).
constexpr std::array<std::uint8_t, 3> kPalette = {
    dialog_color::ScrollBarPage, dialog_color::ScrollBarControls, dialog_color::ScrollBarControls};

constexpr std::uint8_t kUp = 0x1E, kDown = 0x1F, kLeft = 0x11, kRight = 0x10;
constexpr std::uint8_t kPage = 0xB1;   // ▒
constexpr std::uint8_t kThumb = 0xFE;  // ■
}  // namespace

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds) {
    // Its owner's focused view keeps the focus; the bar only follows it.
    if (vertical())
        setGrowMode(Grow::LoX | Grow::HiX | Grow::HiY);
    else
        setGrowMode(Grow::LoY | Grow::HiX | Grow::HiY);
}

Palette ScrollBar::getPalette() const {
    return kPalette;
}

// The other setters all pass through here, so the limits are enforced in one place. A narrower
// range can move the value too: 10 with a new range of 0 to 5 becomes 5, and the owner is told.
void ScrollBar::setParams(int value, int min, int max, int pageStep, int arrowStep) {
    // Must come before the clamp, which is undefined when max is below min.
    max = std::max(max, min);
    value = std::clamp(value, min, max);
    bool changed = value != value_;
    value_ = value;
    min_ = min;
    max_ = max;
    // Steps of at least 1 keep a click on an arrow or page area from doing nothing in the middle
    // of the range.
    pageStep_ = std::max(1, pageStep);
    arrowStep_ = std::max(1, arrowStep);
    drawView();
    // Comes last, so a listener that reads the bar sees the new state. Setting the same value
    // again sends nothing, which stops a bar and its listener from answering each other endlessly.
    if (changed) valueChanged();
}

void ScrollBar::setValue(int value) {
    setParams(value, min_, max_, pageStep_, arrowStep_);
}
void ScrollBar::setRange(int min, int max) {
    setParams(value_, min, max, pageStep_, arrowStep_);
}
void ScrollBar::setSteps(int pageStep, int arrowStep) {
    setParams(value_, min_, max_, pageStep, arrowStep);
}

void ScrollBar::valueChanged() {
    message(owner(), EventKind::Broadcast, cm::ScrollBarChanged, this);
}

// Scales the value to the cells between the arrows, rounding to the nearest. For length 12 and
// range 0 to 100, value 50 gives (50 * 9 + 50) / 100 = 5, so cell 6. The early return also avoids
// dividing by an empty range.
int ScrollBar::thumbPos() const {
    int positions = length() - 2;  // cells between the arrows
    if (positions <= 1 || max_ == min_) return 1;
    long long span = static_cast<long long>(max_) - min_;
    long long p = (static_cast<long long>(value_ - min_) * (positions - 1) + span / 2) / span;
    return 1 + static_cast<int>(p);
}

// Reverses thumbPos, but only to the precision of a cell: in that same bar cell 6 gives (5 * 100 +
// 4) / 9 = 56, not 50. Positions beyond the ends are clamped, so dragging past an arrow reaches
// min or max exactly.
int ScrollBar::valueAt(int pos) const {
    int positions = length() - 2;
    if (positions <= 1) return min_;
    pos = std::clamp(pos, 1, positions) - 1;
    long long span = static_cast<long long>(max_) - min_;
    long long v = min_ + (pos * span + (positions - 1) / 2) / (positions - 1);
    return static_cast<int>(v);
}

// The arrows are tested before the thumb because thumbPos gives 1 even on a bar of two cells,
// where cell 1 is the forward arrow.
ScrollBar::Part ScrollBar::partAt(Point local) const {
    if (!extent().contains(local)) return Part::None;
    int p = along(local);
    if (p == 0) return Part::ArrowBack;
    if (p == length() - 1) return Part::ArrowForward;
    int t = thumbPos();
    if (p < t) return Part::PageBack;
    if (p > t) return Part::PageForward;
    return Part::Thumb;
}

int ScrollBar::stepFor(Part part) const {
    switch (part) {
        case Part::ArrowBack:
            return -arrowStep_;
        case Part::ArrowForward:
            return arrowStep_;
        case Part::PageBack:
            return -pageStep_;
        case Part::PageForward:
            return pageStep_;
        default:
            return 0;
    }
}

void ScrollBar::draw() {
    Attr page = getColor(1), arrows = getColor(2), thumb = getColor(3);
    int n = length();
    DrawBuffer b(n);
    b.moveChar(0, kPage, page, n);
    // Below three cells there is no room between the arrows for a thumb.
    if (n >= 3) b.moveChar(thumbPos(), kThumb, thumb, 1);
    b.moveChar(0, vertical() ? kUp : kLeft, arrows, 1);
    if (n >= 2) b.moveChar(n - 1, vertical() ? kDown : kRight, arrows, 1);
    // The bar is composed as a single row, so a vertical one is written out cell by cell, one
    // screen line each.
    if (vertical()) {
        for (int y = 0; y < n; ++y) {
            DrawBuffer cell(1);
            cell[0] = b[y];
            writeLine(0, y, 1, 1, cell);
        }
    } else {
        writeLine(0, 0, n, height(), b);
    }
}

// Returns true for a key it knows even when the value is already at its limit, so that key is
// still consumed. setValue does the clamping.
bool ScrollBar::handleKey(KeyCode k) {
    int v = value_;
    if (vertical()) {
        switch (k) {
            case key::Up:
                v -= arrowStep_;
                break;
            case key::Down:
                v += arrowStep_;
                break;
            case key::PgUp:
                v -= pageStep_;
                break;
            case key::PgDn:
                v += pageStep_;
                break;
            case key::Home:
            case key::CtrlPgUp:
                v = min_;
                break;
            case key::End:
            case key::CtrlPgDn:
                v = max_;
                break;
            default:
                return false;
        }
    } else {
        switch (k) {
            case key::Left:
                v -= arrowStep_;
                break;
            case key::Right:
                v += arrowStep_;
                break;
            case key::CtrlLeft:
                v -= pageStep_;
                break;
            case key::CtrlRight:
                v += pageStep_;
                break;
            case key::Home:
                v = min_;
                break;
            case key::End:
                v = max_;
                break;
            default:
                return false;
        }
    }
    setValue(v);
    return true;
}

void ScrollBar::handleEvent(Event& e) {
    View::handleEvent(e);
    switch (e.what) {
        case EventKind::MouseDown: {
            // The linked view may want the focus when its bar is used.
            message(owner(), EventKind::Broadcast, cm::ScrollBarClicked, this);
            // The part is fixed at the moment of the press and decides whether this becomes a drag
            // or a repeated step.
            Part part = partAt(makeLocal(e.mouse.where));
            if (part == Part::Thumb) {
                while (trackMouse(e)) setValue(valueAt(along(makeLocal(e.mouse.where))));
            } else if (part != Part::None) {
                // One step now, more while the button is held over the same part.
                setValue(value_ + stepFor(part));
                while (trackMouse(e)) {
                    // When paging brings the thumb under the pointer, the part no longer matches
                    // and the repeat stops, so the value does not run past the place pointed at.
                    if (e.what == EventKind::MouseAuto && partAt(makeLocal(e.mouse.where)) == part)
                        setValue(value_ + stepFor(part));
                }
            }
            e.clear();
            break;
        }
        case EventKind::MouseWheel:
            // Each wheel unit counts as three arrow steps: wheel -1 with an arrow step of 2 moves
            // the value by -6.
            setValue(value_ + e.mouse.wheel * 3 * arrowStep_);
            e.clear();
            break;
        case EventKind::Key:
            // A hidden bar takes no keys, and a visible one only after setHandleKeyboard has
            // turned the option on. Keys it doesn't handle stay uncleared.
            if (state(State::Visible) && option(Option::PostProcess) && handleKey(e.key.code))
                e.clear();
            break;
        default:
            break;
    }
}

}  // namespace vantrel::ui
