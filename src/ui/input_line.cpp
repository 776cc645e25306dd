// A one-line text input: at most maxLen characters, scrolling sideways when the text is
// wider than the field, the whole text selected when it takes the focus.
#include "ui/input_line.h"

#include <algorithm>
#include <array>

#include "ui/keys.h"

namespace vantrel::ui {

namespace {
// Passive, active, selected text, scroll arrows.
constexpr std::array<std::uint8_t, 4> kPalette = {
    dialog_color::InputNormal, dialog_color::InputNormal, dialog_color::InputSelected,
    dialog_color::InputArrows};

constexpr std::uint8_t kLeftArrow = 0x11;
constexpr std::uint8_t kRightArrow = 0x10;

bool isWordChar(char c) {
    return c != ' ';
}
}  // namespace

InputLine::InputLine(const Rect& bounds, int maxLen)
    : View(bounds), maxLen_(std::clamp(maxLen, 0, MaxLimit)) {
    setOption(Option::Selectable);
    setOption(Option::FirstClick);
    showCursor();
}

Palette InputLine::getPalette() const {
    return kPalette;
}

void InputLine::setText(std::string text) {
    if (static_cast<int>(text.size()) > maxLen_) text.resize(static_cast<std::size_t>(maxLen_));
    text_ = std::move(text);
    firstPos_ = 0;
    selectAll(state(State::Selected));
}

void InputLine::selectAll(bool enable) {
    selStart_ = 0;
    selEnd_ = enable ? static_cast<int>(text_.size()) : 0;
    curPos_ = selEnd_;
    // A text longer than the field only by its trailing blanks (a ticker padded to 6) shows
    // from its start, the cursor after its last letter; the selection still holds it all.
    const auto used = static_cast<int>(text_.find_last_not_of(' ') + 1);
    if (enable && curPos_ > visibleChars() && used <= visibleChars()) curPos_ = used;
    firstPos_ = 0;
    adjustFirst();
    drawView();
}

void InputLine::setInsertMode(bool on) {
    insert_ = on;
    if (on)
        normalCursor();
    else
        blockCursor();
}

void InputLine::getData(std::span<std::uint8_t> rec) const {
    if (rec.empty()) return;
    std::fill(rec.begin(), rec.end(), std::uint8_t{0});
    std::size_t n = std::min(text_.size(), rec.size() - 1);
    rec[0] = static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i) rec[i + 1] = static_cast<std::uint8_t>(text_[i]);
}

void InputLine::setData(std::span<const std::uint8_t> rec) {
    if (rec.empty()) return;
    std::size_t n =
        std::min<std::size_t>({rec[0], rec.size() - 1, static_cast<std::size_t>(maxLen_)});
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(rec[i + 1]);
    setText(std::move(s));
}

bool InputLine::acceptChar(std::uint8_t) const {
    return true;
}

void InputLine::adjustFirst() {
    int vis = visibleChars();
    int size = static_cast<int>(text_.size());
    curPos_ = std::clamp(curPos_, 0, size);
    if (vis <= 0) {
        firstPos_ = curPos_;
        setCursor(1, 0);
        return;
    }
    // The cursor may stand in the column after the text columns (where the right arrow goes),
    // so a text exactly as long as the text columns shows whole; no more is scrolled away
    // than needed.
    firstPos_ = std::clamp(firstPos_, std::max(0, curPos_ - vis), curPos_);
    if (size - firstPos_ < vis) firstPos_ = std::max(0, size - vis);
    firstPos_ = std::min(firstPos_, curPos_);
    setCursor(curPos_ - firstPos_ + 1, 0);
}

void InputLine::deleteSelection() {
    if (!hasSelection()) return;
    text_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
    curPos_ = selStart_;
    selStart_ = selEnd_ = 0;
}

bool InputLine::typeChar(std::uint8_t ch) {
    // A typed character replaces the selection, in overwrite mode too.
    const bool replacing = hasSelection();
    deleteSelection();
    int size = static_cast<int>(text_.size());
    if (insert_ || replacing || curPos_ >= size) {
        if (size >= maxLen_) return false;
        text_.insert(text_.begin() + curPos_, static_cast<char>(ch));
    } else {
        text_[static_cast<std::size_t>(curPos_)] = static_cast<char>(ch);
    }
    ++curPos_;
    return true;
}

bool InputLine::handleKey(KeyCode k) {
    int size = static_cast<int>(text_.size());
    std::uint8_t ch = charOf(k);
    if (ch >= 0x20) {
        // A refused character is still taken: it must not reach the dialog's hot keys.
        if (acceptChar(ch)) typeChar(ch);
    } else {
        switch (k) {
            case key::Left:
                if (curPos_ > 0) --curPos_;
                break;
            case key::Right:
                if (curPos_ < size) ++curPos_;
                break;
            case key::Home:
                curPos_ = 0;
                break;
            case key::End:
                curPos_ = size;
                break;
            case key::CtrlLeft:
                while (curPos_ > 0 && !isWordChar(text_[static_cast<std::size_t>(curPos_ - 1)]))
                    --curPos_;
                while (curPos_ > 0 && isWordChar(text_[static_cast<std::size_t>(curPos_ - 1)]))
                    --curPos_;
                break;
            case key::CtrlRight:
                while (curPos_ < size && isWordChar(text_[static_cast<std::size_t>(curPos_)]))
                    ++curPos_;
                while (curPos_ < size && !isWordChar(text_[static_cast<std::size_t>(curPos_)]))
                    ++curPos_;
                break;
            case key::Back:
                if (hasSelection())
                    deleteSelection();
                else if (curPos_ > 0)
                    text_.erase(static_cast<std::size_t>(--curPos_), 1);
                break;
            case key::Del:
                if (hasSelection())
                    deleteSelection();
                else if (curPos_ < size)
                    text_.erase(static_cast<std::size_t>(curPos_), 1);
                break;
            case key::Ins:
                setInsertMode(!insert_);
                break;
            default:
                return false;
        }
        selStart_ = selEnd_ = 0;
    }
    adjustFirst();
    drawView();
    return true;
}

int InputLine::positionAt(int column) const {
    return std::clamp(firstPos_ + column - 1, 0, static_cast<int>(text_.size()));
}

void InputLine::handleMouse(Event& e) {
    if (e.mouse.doubleClick) {
        selectAll(true);
        return;
    }
    int size = static_cast<int>(text_.size());
    int col = makeLocal(e.mouse.where).x;
    // The arrows scroll the text by one character, repeatedly while the button is held.
    if ((col <= 0 && firstPos_ > 0) || (col >= width() - 1 && size - firstPos_ > visibleChars())) {
        int step = col <= 0 ? -1 : 1;
        do {
            if (e.what == EventKind::MouseDown || e.what == EventKind::MouseAuto) {
                firstPos_ = std::clamp(firstPos_ + step, 0, std::max(0, size - visibleChars()));
                curPos_ = std::clamp(curPos_, firstPos_, firstPos_ + visibleChars() - 1);
                selStart_ = selEnd_ = 0;
                drawView();
            }
        } while (trackMouse(e));
        adjustFirst();
        return;
    }
    int anchor = positionAt(col);
    curPos_ = anchor;
    selStart_ = selEnd_ = 0;
    adjustFirst();
    drawView();
    // Dragging selects; past either edge the text scrolls.
    while (trackMouse(e)) {
        int c = makeLocal(e.mouse.where).x;
        if (c < 1 && firstPos_ > 0) --firstPos_;
        if (c > width() - 2 && size - firstPos_ > visibleChars()) ++firstPos_;
        int p = positionAt(std::clamp(c, 1, std::max(1, width() - 2)));
        curPos_ = p;
        selStart_ = std::min(anchor, p);
        selEnd_ = std::max(anchor, p);
        adjustFirst();
        drawView();
    }
}

void InputLine::handleEvent(Event& e) {
    // Taking the focus selects the text and scrolls to its end; a click that focuses the
    // line must still land on the character the user saw under the pointer.
    const int shownFirst = firstPos_;
    const bool wasSelected = state(State::Selected);
    View::handleEvent(e);
    switch (e.what) {
        case EventKind::MouseDown:
            if (!wasSelected) firstPos_ = shownFirst;
            handleMouse(e);
            e.clear();
            break;
        case EventKind::Key:
            if (state(State::Selected) && handleKey(e.key.code)) e.clear();
            break;
        default:
            break;
    }
}

void InputLine::setState(State s, bool on) {
    View::setState(s, on);
    if (s == State::Selected || (s == State::Active && state(State::Selected))) selectAll(on);
}

void InputLine::draw() {
    bool focused = state(State::Focused);
    Attr color = getColor(focused ? 2 : 1);
    Attr selected = getColor(3);
    Attr arrows = getColor(4);
    int vis = visibleChars();
    int size = static_cast<int>(text_.size());
    DrawBuffer b(width());
    b.moveChar(0, ' ', color, width());
    if (vis > 0 && firstPos_ < size)
        b.moveStr(1,
                  std::string_view(text_).substr(static_cast<std::size_t>(firstPos_),
                                                 static_cast<std::size_t>(vis)),
                  color);
    if (focused && hasSelection()) {
        int from = std::max(selStart_, firstPos_);
        int to = std::min(selEnd_, firstPos_ + vis);
        for (int i = from; i < to; ++i) b.putAttribute(1 + i - firstPos_, selected);
    }
    if (firstPos_ > 0) b.moveChar(0, kLeftArrow, arrows, 1);
    if (size - firstPos_ > vis) b.moveChar(width() - 1, kRightArrow, arrows, 1);
    writeLine(0, 0, width(), 1, b);
    setCursor(curPos_ - firstPos_ + 1, 0);
}

}  // namespace vantrel::ui
