// The long-report list viewer.
#include "dialogs/long_list.h"

#include <algorithm>
#include <limits>

#include "dialogs/box_text.h"
#include "dialogs/dialog_button.h"
#include "ui/application.h"
#include "ui/keys.h"
#include "ui/static_text.h"

namespace vantrel {

namespace {
// Shows a long report whose lines are found on demand. LongListBox passes each event to the base
// viewer and then has findAhead ask the LineSource for more lines and widen the range to match;
// keys that jump to the end, and presses on the scroll bar, find everything first. LongListControl
// puts a header and scroll bar around the box and turns Enter or a double click into an OK
// command, after which runDialog answers the focused line. The source is held by reference, so it
// must outlive the dialog.
constexpr int kMaxLineWidth = 255 - 21;
// Pages of lines kept found beyond the focused line.
constexpr int kPagesAhead = 3;

bool movesToTheEnd(const ui::Event& e) {
    return e.what == ui::EventKind::Key &&
           (e.key.code == ui::key::End || e.key.code == ui::key::CtrlEnd ||
            e.key.code == ui::key::CtrlPgDn);
}
}  // namespace

LongListBox::LongListBox(const ui::Rect& bounds, ui::ScrollBar* vScrollBar, LineSource& source)
    : ui::ListViewer(bounds, vScrollBar), source_(source) {
    findAhead();
}

std::string LongListBox::getText(int item, int maxChars) const {
    if (item < 0 || static_cast<std::size_t>(item) >= source_.known()) return {};
    std::string text = source_.line(static_cast<std::size_t>(item));
    // A negative maxChars leaves the text whole.
    if (maxChars >= 0 && text.size() > static_cast<std::size_t>(maxChars))
        text.resize(static_cast<std::size_t>(maxChars));
    return text;
}

// The source counts in size_t but the range is an int, so the count is capped at the largest int.
void LongListBox::takeRange() {
    const auto known =
        static_cast<int>(std::min<std::size_t>(source_.known(), std::numeric_limits<int>::max()));
    if (known != range()) setRange(known);
}

void LongListBox::findAhead() {
    const int page = std::max(1, height());
    // With focus and top item at 0 and a height of 10, this asks for 4 * 10 + 1 = 41 lines.
    const int want = std::max(focused(), topItem()) + (kPagesAhead + 1) * page + 1;
    // A source that ends early finds fewer than asked, so takeRange reads known() rather than
    // using want.
    source_.findTo(static_cast<std::size_t>(want));
    takeRange();
}

void LongListBox::findAll() {
    source_.findTo(std::numeric_limits<std::size_t>::max());
    takeRange();
}

void LongListBox::handleEvent(ui::Event& e) {
    // The order matters: the whole range must be known before the base viewer handles a jump to
    // the end, and the look-ahead follows because that handling may have moved the focus.
    if (movesToTheEnd(e)) findAll();
    ui::ListViewer::handleEvent(e);
    findAhead();
}

LongListControl::LongListControl(const ui::Rect& bounds, std::string header, LineSource& source)
    : ui::Group(bounds) {
    setOption(ui::Option::Selectable);
    setOption(ui::Option::FirstClick);
    const int w = width();
    const int h = height();
    // Created before the list box, whose constructor takes the pointer. Both start at row 1,
    // leaving row 0 for the header.
    scrollBar_ = add<ui::ScrollBar>(ui::Rect(w - 1, 1, w, h));
    listBox_ = add<LongListBox>(ui::Rect(0, 1, w - 1, h), scrollBar_, source);
    add<ui::Label>(ui::Rect(0, 0, w, 1), std::move(header), listBox_);
}

void LongListControl::handleEvent(ui::Event& e) {
    // Presses without the left button are swallowed here, before the list or the OK test below can
    // see them.
    if (e.what == ui::EventKind::MouseDown && !(e.mouse.buttons & ui::button::Left)) {
        e.clear();
        return;
    }
    // The scroll bar must span every line before it is dragged or clicked.
    if (e.what == ui::EventKind::MouseDown && scrollBar_->mouseInView(e.mouse.where))
        listBox_->findAll();
    const bool doubleClick = e.what == ui::EventKind::MouseDown && e.mouse.doubleClick;
    const bool enter =
        e.what == ui::EventKind::Key && e.key.code == ui::key::Enter && state(ui::State::Focused);
    if (doubleClick || enter) {
        // The group handles the double click first, so the list can focus the clicked line before
        // OK ends the dialog. Enter skips this, as the focus is already in place.
        if (doubleClick) ui::Group::handleEvent(e);
        putEvent(ui::Event::command(ui::cm::OK, nullptr));
        e.clear();
        return;
    }
    ui::Group::handleEvent(e);
}

namespace {

// The list viewer's dialog is 20 rows high with the list from row 2; the pick list's is 14 high
// with the list from row 4, below its text.
std::unique_ptr<ui::Dialog> makeDialog(const std::string& text, const std::string& title,
                                       const std::string& header, LineSource& source, int width,
                                       int h, int listTop) {
    // A width of 60 gives w = 81 and a list control of 63 columns, one of them the scroll bar; a
    // width of 300 is held to 234, giving 255.
    const int w = std::clamp(width, 0, kMaxLineWidth) + 21;
    auto d = std::make_unique<ui::Dialog>(ui::Point{w, h}, title);
    d->add<ui::StaticText>(ui::Rect(1, 2, w - 1, h - 1), CentredText(text));
    auto* list = d->add<LongListControl>(ui::Rect(3, listTop, w - 15, h - 2), header, source);
    d->add<DialogButton>(ui::Rect(w - 13, 5, w - 3, 8), "~O~k", ui::cm::OK,
                         ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(w - 13, 9, w - 3, 12), "~C~ancel", ui::cm::Cancel,
                         ui::ButtonFlag::Normal);
    // The list has the focus, so the arrow keys work at once.
    d->setCurrent(list);
    return d;
}

std::int32_t runDialog(ui::Application* app, std::unique_ptr<ui::Dialog> d) {
    if (!app) return 0;
    LongListControl* list = nullptr;
    for (ui::View* v : d->children())
        if (auto* l = dynamic_cast<LongListControl*>(v)) list = l;
    const std::uint16_t end = app->execDialog(*d);
    if (end == ui::cm::Cancel || !list || list->listBox().range() == 0) return 0;
    return list->listBox().focused() + 1;
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeLongListDialog(const std::string& text, const std::string& title,
                                               const std::string& header, LineSource& source,
                                               int width) {
    return makeDialog(text, title, header, source, width, 20, 2);
}

std::unique_ptr<ui::Dialog> MakeLongPickDialog(const std::string& text, const std::string& title,
                                               const std::string& header, LineSource& source,
                                               int width) {
    return makeDialog(text, title, header, source, width, 14, 4);
}

std::int32_t PickFromLongList(ui::Application* app, const std::string& text,
                              const std::string& title, const std::string& header,
                              LineSource& source, int width) {
    if (!app) return 0;
    return runDialog(app, MakeLongPickDialog(text, title, header, source, width));
}

std::int32_t ViewLongList(ui::Application* app, const std::string& text, const std::string& title,
                          const std::string& header, LineSource& source, int width) {
    if (!app) return 0;
    return runDialog(app, MakeLongListDialog(text, title, header, source, width));
}

}  // namespace vantrel
