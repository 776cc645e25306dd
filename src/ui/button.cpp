// A push button: a centred title with a hot letter, a shadow, and a command it issues when
// pressed (mouse, Space while focused, its hot key, or Enter while it is the default).
#include "ui/button.h"

#include <algorithm>
#include <array>

#include "ui/group.h"
#include "ui/hot_key.h"
#include "ui/keys.h"
#include "ui/symbols.h"

namespace vantrel::ui {

namespace {
// The entries follow the order of Color, which counts from 1 while the array counts from 0: Shadow
// = 8 is the last entry, kPalette[7]. A new colour must be added to both in the same place.
constexpr std::array<std::uint8_t, 8> kPalette = {
    dialog_color::ButtonNormal,   dialog_color::ButtonDefault,  dialog_color::ButtonSelected,
    dialog_color::ButtonDisabled, dialog_color::ButtonShortcut, dialog_color::ButtonShortcut,
    dialog_color::ButtonShortcut, dialog_color::ButtonShadow};

constexpr std::uint8_t kShadowTop = 0xDC;     // ▄
constexpr std::uint8_t kShadowSide = 0xDB;    // █
constexpr std::uint8_t kShadowBottom = 0xDF;  // ▀
}  // namespace

Button::Button(const Rect& bounds, std::string title, std::uint16_t command,
               Flags<ButtonFlag> flags)
    : View(bounds), title_(std::move(title)), command_(command), flags_(flags) {
    setOption(Option::Selectable);
    setOption(Option::FirstClick);
    // Alt+letter is taken before the focused control, the plain letter after it.
    setOption(Option::PreProcess);
    setOption(Option::PostProcess);
    // A button with the Default flag answers Enter from the start; one without it does so only
    // while it has the focus, see makeDefault().
    amDefault_ = flags_.has(ButtonFlag::Default);
}

Palette Button::getPalette() const {
    return kPalette;
}

void Button::setTitle(std::string title) {
    title_ = std::move(title);
    drawView();
}

// The order of the tests is the order of precedence: disabled hides focus, and focus hides the
// default look. A disabled button shows its hot letter in the plain text colour.
void Button::faceColors(Attr& text, Attr& hot) const {
    if (state(State::Disabled)) {
        text = hot = getColor(DisabledText);
    } else if (state(State::Focused)) {
        text = getColor(SelectedText);
        hot = getColor(SelectedShortcut);
    } else if (amDefault_) {
        text = getColor(DefaultText);
        hot = getColor(DefaultShortcut);
    } else {
        text = getColor(NormalText);
        hot = getColor(NormalShortcut);
    }
}

void Button::draw() {
    drawState(down_);
}

void Button::drawState(bool down) {
    drawFace(0, height(), down);
}

void Button::drawFace(int top, int rows, bool down) {
    const int w = width();
    if (w <= 0 || rows <= 0) return;
    Attr text, hot;
    faceColors(text, hot);
    const Attr shadow = getColor(Shadow);
    // A one-row button has no room for a shadow.
    const bool hasShadow = rows > 1 && w > 1;
    const int faceW = hasShadow ? w - 1 : w;
    const int faceRows = hasShadow ? rows - 1 : rows;
    const int titleRow = (faceRows - 1) / 2;
    const int dx = hasShadow && down ? 1 : 0;
    const int dy = hasShadow && down ? 1 : 0;

    for (int y = 0; y < rows; ++y) {
        DrawBuffer b(w);
        b.moveChar(0, ' ', shadow, w);
        int faceY = y - dy;
        if (faceY >= 0 && faceY < faceRows) {
            b.moveChar(dx, ' ', text, faceW);
            if (faceY == titleRow) {
                int len = cstrLen(title_);
                int x = flags_.has(ButtonFlag::LeftJust) ? 1 : std::max(0, (faceW - len) / 2);
                b.moveCStr(dx + x, title_, text, hot);
                if (useSymbols(*this) && faceW >= 2) {
                    bool focused = state(State::Focused);
                    b.putChar(dx, focused ? kFocusedButtonLeft : kButtonLeft);
                    b.putChar(dx + faceW - 1, focused ? kFocusedButtonRight : kButtonRight);
                }
            }
        }
        if (hasShadow && !down) {
            if (y < faceRows)
                b.moveChar(w - 1, y == 0 ? kShadowTop : kShadowSide, shadow, 1);
            else
                b.moveChar(1, kShadowBottom, shadow, w - 1);
        }
        writeLine(0, top + y, w, 1, b);
    }
}

void Button::setPressedLook(bool down) {
    // trackPress() calls this for each mouse event, so the button is redrawn only when the pointer
    // enters or leaves it.
    if (down_ == down) return;
    down_ = down;
    drawView();
}

// Leaves the pressed look alone; a press by key or by cm::Default therefore issues the command
// without showing the button down.
void Button::press() {
    message(owner(), EventKind::Broadcast, cm::RecordHistory, this);
    if (flags_.has(ButtonFlag::Broadcast))
        message(owner(), EventKind::Broadcast, command_, this);
    else
        putEvent(Event::command(command_, this));
}

// trackMouse() puts each further mouse event into e, so after the loop e.mouse.where is the place
// of the release. Releasing outside the button drops the press without a command.
void Button::trackPress(Event& e) {
    setPressedLook(true);
    while (trackMouse(e)) setPressedLook(mouseInView(e.mouse.where));
    setPressedLook(false);
    if (mouseInView(e.mouse.where)) press();
}

// Moves the default role as the focus comes and goes. When a plain button gets the focus, its
// GrabDefault makes the button with the Default flag drop amDefault_; when it loses the focus,
// ReleaseDefault hands the role back. A button with the flag sends neither, as it only follows the
// others in handleEvent().
void Button::makeDefault(bool enable) {
    if (flags_.has(ButtonFlag::Default)) return;
    message(owner(), EventKind::Broadcast, enable ? cm::GrabDefault : cm::ReleaseDefault, this);
    amDefault_ = enable;
    drawView();
}

void Button::setState(State s, bool on) {
    // Read before the base call changes it, so that only a real change of focus is broadcast.
    bool was = state(s);
    View::setState(s, on);
    if (s == State::Focused && was != on) makeDefault(on);
}

void Button::handleEvent(Event& e) {
    View::handleEvent(e);
    switch (e.what) {
        case EventKind::MouseDown:
            if (!state(State::Disabled) && mouseInView(e.mouse.where)) trackPress(e);
            // Cleared in either case, so a click on a disabled button goes no further.
            e.clear();
            break;
        case EventKind::Key: {
            bool focused = state(State::Focused);
            // The plain letter counts only with the focus or in the post-process phase; otherwise
            // a letter typed into another control could press the button.
            if (isHotKey(e, hotKey(title_), focused || inPostProcess(*this)) ||
                (focused && e.key.code == key::Space)) {
                press();
                e.clear();
            }
            break;
        }
        case EventKind::Broadcast:
            switch (e.message.command) {
                case cm::Default:
                    // Clearing the event marks the broadcast as answered, which keeps one Enter
                    // from pressing a second button.
                    if (amDefault_ && !state(State::Disabled)) {
                        press();
                        e.clear();
                    }
                    break;
                case cm::GrabDefault:
                case cm::ReleaseDefault:
                    // Only the holder of the Default flag listens here; a plain button has set its
                    // own amDefault_ in makeDefault().
                    if (flags_.has(ButtonFlag::Default) && e.message.info != this) {
                        amDefault_ = e.message.command == cm::ReleaseDefault;
                        drawView();
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace vantrel::ui
