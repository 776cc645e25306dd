// The program's push button: three rows, a frame that shows whether Enter presses it, and
// a pressed look while the mouse holds it.
#include "dialogs/dialog_button.h"

#include <algorithm>

#include "ui/symbols.h"

namespace vantrel {

namespace {
// Code page 437 frame characters.
constexpr std::uint8_t kDoubleH = 205;    // ═
constexpr std::uint8_t kSingleH = 196;    // ─
constexpr std::uint8_t kDoubleV = 186;    // ║
constexpr std::uint8_t kSingleV = 179;    // │
constexpr std::uint8_t kDoubleTL = 201;   // ╔
constexpr std::uint8_t kDoubleTR = 187;   // ╗
constexpr std::uint8_t kDoubleBR = 188;   // ╝
constexpr std::uint8_t kDoubleBL = 200;   // ╚
constexpr std::uint8_t kSingleTR = 184;   // ╕
constexpr std::uint8_t kSingleBR = 217;   // ┘
constexpr std::uint8_t kSingleBL = 211;   // ╙
constexpr std::uint8_t kLowerHalf = 220;  // ▄
constexpr std::uint8_t kUpperHalf = 223;  // ▀
constexpr std::uint8_t kLeftHalf = 221;   // ▌
constexpr std::uint8_t kRightHalf = 222;  // ▐
}  // namespace

DialogButton::DialogButton(const ui::Rect& bounds, std::string title, std::uint16_t command,
                           ui::Flags<ui::ButtonFlag> flags)
    : ui::Button(bounds, std::move(title), command, flags) {}

void DialogButton::draw() {
    const int w = width();
    const int h = height();
    if (w < 3 || h < 3) {
        ui::Button::draw();
        return;
    }
    const bool pressed = down();
    const bool lit = isDefault();
    ui::Attr text, hot;
    faceColors(text, hot);
    const ui::Attr frame = getColor(Shadow);

    // The face: every row between the frame rows, the title on the middle one, centred
    // between the frame columns; pressed, it moves one column right.
    const int titleRow = h / 2;
    for (int y = 1; y < h - 1; ++y) {
        ui::DrawBuffer b(w);
        b.moveChar(0, ' ', text, w - 1);
        if (y == titleRow) {
            const int len = ui::cstrLen(title());
            int x = flags().has(ui::ButtonFlag::LeftJust) ? 1 : 1 + std::max(0, (w - 2 - len) / 2);
            if (pressed) ++x;
            b.moveCStr(x, title(), text, hot);
            if (!pressed && ui::useSymbols(*this) && w >= 4) {
                const bool focused = state(ui::State::Focused);
                b.putChar(1, focused ? ui::kFocusedButtonLeft : ui::kButtonLeft);
                b.putChar(w - 2, focused ? ui::kFocusedButtonRight : ui::kButtonRight);
            }
        }
        if (pressed) {
            b.moveChar(0, ' ', frame, 1);
            b.moveChar(1, kLeftHalf, frame, 1);
            b.moveChar(w - 2, kRightHalf, frame, 1);
            b.moveChar(w - 1, ' ', frame, 1);
        } else {
            b.moveChar(0, kDoubleV, frame, 1);
            b.moveChar(w - 1, lit ? kDoubleV : kSingleV, frame, 1);
        }
        writeLine(0, y, w, 1, b);
    }

    ui::DrawBuffer top(w);
    ui::DrawBuffer bottom(w);
    if (pressed) {
        top.moveChar(0, ' ', frame, w);
        top.moveChar(1, kLowerHalf, frame, w - 2);
        bottom.moveChar(0, ' ', frame, w);
        bottom.moveChar(1, kUpperHalf, frame, w - 2);
    } else {
        top.moveChar(0, kDoubleTL, frame, 1);
        top.moveChar(1, kDoubleH, frame, w - 2);
        top.moveChar(w - 1, lit ? kDoubleTR : kSingleTR, frame, 1);
        bottom.moveChar(0, lit ? kDoubleBL : kSingleBL, frame, 1);
        bottom.moveChar(1, lit ? kDoubleH : kSingleH, frame, w - 2);
        bottom.moveChar(w - 1, lit ? kDoubleBR : kSingleBR, frame, 1);
    }
    writeLine(0, 0, w, 1, top);
    writeLine(0, h - 1, w, 1, bottom);
}

void DialogButton::holdDown(ui::Event& e) {
    setPressedLook(true);
    // Everything until the release is swallowed, so the command cannot arrive twice.
    while (trackMouse(e)) {
    }
    setPressedLook(false);
    press();
}

void DialogButton::handleEvent(ui::Event& e) {
    if (e.what == ui::EventKind::MouseDown) {
        // Only the left button presses; the others are not meant for dialogs.
        if (!(e.mouse.buttons & ui::button::Left)) {
            e.clear();
            return;
        }
        ui::View::handleEvent(e);  // selects the button, as a click on any control does
        if (e.what == ui::EventKind::MouseDown && !state(ui::State::Disabled) &&
            mouseInView(e.mouse.where))
            holdDown(e);
        e.clear();
        return;
    }
    ui::Button::handleEvent(e);
}

}  // namespace vantrel
