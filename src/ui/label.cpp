// A label: the caption of a control. Its hot key or a click focuses the control, and it is
// shown highlighted while the control has the focus.
#include "ui/label.h"

#include <array>

#include "ui/hot_key.h"
#include "ui/symbols.h"

namespace vantrel::ui {

namespace {
// Normal text, highlighted text, normal hot letter, highlighted hot letter.
constexpr std::array<std::uint8_t, 4> kPalette = {
    dialog_color::LabelNormal, dialog_color::LabelHighlight, dialog_color::LabelShortcut,
    dialog_color::LabelShortcut};
}  // namespace

Label::Label(const Rect& bounds, std::string text, View* link)
    : View(bounds), text_(std::move(text)), link_(link) {
    // Alt+letter is seen before the focused control, the plain letter after it.
    setOption(Option::PreProcess);
    setOption(Option::PostProcess);
}

Palette Label::getPalette() const {
    return kPalette;
}

bool Label::highlighted() const {
    return link_ && link_->state(State::Focused);
}

void Label::draw() {
    bool lit = highlighted();
    Attr text = getColor(lit ? 2 : 1);
    Attr hot = getColor(lit ? 4 : 3);
    DrawBuffer b(width());
    b.moveChar(0, ' ', text, width());
    b.moveCStr(1, text_, text, hot);
    if (lit && useSymbols(*this)) b.putChar(0, kFocusMarker);
    writeLine(0, 0, width(), 1, b);
    if (height() > 1) {
        DrawBuffer blank(width());
        blank.moveChar(0, ' ', text, width());
        writeLine(0, 1, width(), height() - 1, blank);
    }
}

void Label::focusLink() {
    if (link_ && link_->canTakeFocus()) link_->focus();
}

void Label::handleEvent(Event& e) {
    View::handleEvent(e);
    switch (e.what) {
        case EventKind::MouseDown:
            focusLink();
            e.clear();
            break;
        case EventKind::Key:
            if (isHotKey(e, hotKey(text_), inPostProcess(*this))) {
                focusLink();
                e.clear();
            }
            break;
        case EventKind::Broadcast:
            if ((e.message.command == cm::ReceivedFocus ||
                 e.message.command == cm::ReleasedFocus) &&
                e.message.info == link_)
                drawView();
            break;
        default:
            break;
    }
}

}  // namespace vantrel::ui
