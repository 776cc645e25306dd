// The help viewer: a scrolling view of one help topic's text, and the "Help" window that
// holds it with its vertical scroll bar.
#include "ui/help_viewer.h"

#include <algorithm>
#include <array>
#include <climits>

#include "ui/keys.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_keys.h"

namespace vantrel::ui {

namespace {
// Text in the window's scroller colour.
constexpr std::array<std::uint8_t, 2> kViewPalette = {window_color::ScrollerNormal,
                                                      window_color::ScrollerSelected};
// The application entries of the help window's ten colours.
constexpr std::array<std::uint8_t, 10> kWindowPalette = {24, 25, 26, 27, 28, 29, 30, 31, 31, 31};

// Any failure gives the notice, a file that is not open included; the topic keeps the number asked
// for.
HelpTopic topicOrNotice(const HelpFile& file, std::uint16_t context) {
    HelpTopic t;
    if (file.loadTopic(context, t) != HelpStatus::Ok) t = HelpTopic{context, {kNoHelpText}};
    return t;
}
}  // namespace

HelpView::HelpView(const Rect& bounds, ScrollBar* vScrollBar, HelpTopic topic)
    : View(bounds), vScrollBar_(vScrollBar) {
    setOption(Option::Selectable);
    setGrowMode(Grow::HiX | Grow::HiY);
    setTopic(std::move(topic));
}

Palette HelpView::getPalette() const {
    return kViewPalette;
}

void HelpView::setTopic(HelpTopic topic) {
    // The new topic starts at its first row; relayout must follow, as lines_ still holds the old
    // text.
    topic_ = std::move(topic);
    top_ = 0;
    relayout();
}

// Rebuilds the wrapped rows after a change of text or size. The scroll position is a row number,
// so after a change of width the same number may show other text.
void HelpView::relayout() {
    lines_.clear();
    for (const std::string& line : topic_.lines) {
        std::vector<TextLine> wrapped = layoutStaticText(line, std::max(1, width()), INT_MAX);
        // A line for which the layout yields nothing still takes one blank row, which keeps the
        // gaps between paragraphs.
        if (wrapped.empty()) wrapped.push_back({});
        lines_.insert(lines_.end(), wrapped.begin(), wrapped.end());
    }
    // Fewer rows or a taller view can leave top_ past the last valid position, so it is clamped
    // before the bar is told.
    top_ = std::clamp(top_, 0, maxTop());
    updateScrollBar();
    drawView();
}

int HelpView::maxTop() const {
    // With 30 rows in a view 12 high the last top row is 18; a text that fits gives 0.
    return std::max(0, static_cast<int>(lines_.size()) - height());
}

void HelpView::updateScrollBar() {
    // A page is one row less than the height, so a row of the previous page stays in sight.
    if (vScrollBar_) vScrollBar_->setParams(top_, 0, maxTop(), std::max(1, height() - 1), 1);
}

void HelpView::scrollTo(int line) {
    int t = std::clamp(line, 0, maxTop());
    // This ends the exchange with the scroll bar: top_ is set before setValue, so a change
    // broadcast coming back finds nothing left to do.
    if (t == top_) return;
    top_ = t;
    if (vScrollBar_ && vScrollBar_->value() != top_) vScrollBar_->setValue(top_);
    drawView();
}

void HelpView::changeBounds(const Rect& bounds) {
    // The base class goes first, because relayout wraps to the new width.
    View::changeBounds(bounds);
    relayout();
}

void HelpView::draw() {
    Attr color = getColor(1);
    for (int y = 0; y < height(); ++y) {
        DrawBuffer b(width());
        // Each row is blanked in full first, so rows past the end of the text wipe what stood
        // there.
        b.moveChar(0, ' ', color, width());
        int i = top_ + y;
        if (i < static_cast<int>(lines_.size()))
            b.moveStr(lines_[static_cast<std::size_t>(i)].x,
                      lines_[static_cast<std::size_t>(i)].text, color);
        writeLine(0, y, width(), 1, b);
    }
}

void HelpView::handleEvent(Event& e) {
    View::handleEvent(e);
    int page = std::max(1, height() - 1);
    switch (e.what) {
        case EventKind::Key: {
            std::optional<int> t = scrolledPosition(e.key.code, top_, page, maxTop());
            // A key that does not scroll stays uncleared, so others can still handle it.
            if (!t) return;
            scrollTo(*t);
            e.clear();
            break;
        }
        case EventKind::MouseWheel:
            // Three rows per wheel unit; scrollTo clamps, so a unit of -1 at row 2 stops at row 0.
            scrollTo(top_ + 3 * e.mouse.wheel);
            e.clear();
            break;
        case EventKind::Broadcast:
            // Compares the sender's address, so other scroll bars are ignored. The broadcast is
            // not cleared and can reach further views.
            if (vScrollBar_ && e.message.info == vScrollBar_ &&
                e.message.command == cm::ScrollBarChanged)
                scrollTo(vScrollBar_->value());
            break;
        default:
            break;
    }
}

// The topic is copied out here; the window keeps no reference to the file.
HelpWindow::HelpWindow(const HelpFile& file, std::uint16_t context)
    : HelpWindow(topicOrNotice(file, context)) {}

HelpWindow::HelpWindow(HelpTopic topic) : Window(Rect(0, 0, kWidth, kHeight), "Help", 0) {
    setOption(Option::Centered);
    setColors(WindowColors::Gray);
    setFlags(WindowFlag::Move | WindowFlag::Close);
    // The bar sits on the right frame line, beside the text.
    scrollBar_ = add<ScrollBar>(Rect(kWidth - 1, 1, kWidth, kHeight - 1));
    scrollBar_->setHandleKeyboard(true);
    // The text area is 48 columns by 12 rows: 52 - 2 * 2 and 14 - 2 * 1.
    view_ = add<HelpView>(extent().grown(-2, -1), scrollBar_, std::move(topic));
    setCurrent(view_);
}

Palette HelpWindow::getPalette() const {
    return kWindowPalette;
}

void HelpWindow::handleEvent(Event& e) {
    Window::handleEvent(e);
    // Tested after the base class has run, so Esc closes the window only if nothing inside has
    // taken the key.
    if (e.what == EventKind::Key && e.key.code == key::Esc) {
        close();
        e.clear();
    }
}

}  // namespace vantrel::ui
