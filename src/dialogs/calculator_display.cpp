// The calculator's display and key logic. Every value is held as the data files' Real6, so
// the calculator shows what the program would store.
#include "dialogs/calculator_display.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "db/price_text.h"
#include "db/real6.h"
#include "ui/button.h"
#include "ui/draw_buffer.h"

namespace vantrel {

namespace {
// Runs a four-function calculator as a number being typed plus one pending operation. Keys come
// from the keyboard or from button broadcasts, and both end in CalcKey, which edits Number or
// hands an operator to CalcOperator. That applies the earlier Operator to Operand and the shown
// value, then keeps the new operator and the result for the next round. There is no precedence: 2
// + 3 * 4 = gives 20. Once Status is Error, only C is accepted.
constexpr std::array<std::uint8_t, 1> kPalette = {ui::dialog_color::InputNormal};
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kLeftArrow = 27;  // the "←" key, and Esc
constexpr std::uint8_t kPlusMinus = 241;
constexpr std::uint8_t kReturn = 13;
// A fixed-notation text longer than this is a value the display cannot show.
constexpr std::size_t kLongestValueText = 26;

std::uint8_t upperCase(std::uint8_t c) {
    return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}
}  // namespace

CalcDisplay::CalcDisplay(const ui::Rect& bounds) : View(bounds) {
    setOption(ui::Option::Selectable);
    Clear();
}

ui::Palette CalcDisplay::getPalette() const {
    return kPalette;
}

void CalcDisplay::Error() {
    Status = CalcStatus::Error;
    Number = "Error";
    Sign = ' ';
}

void CalcDisplay::Clear() {
    Status = CalcStatus::First;
    Number = "0";
    Sign = ' ';
    // Operand may keep its old value, since no calculation reads it while Operator is '='.
    Operator = '=';
}

// Acts only on the first editing key after a result or operator; later keys find Status Valid and
// go on with the same number.
void CalcDisplay::CheckFirst() {
    if (Status != CalcStatus::First) return;
    Status = CalcStatus::Valid;
    Number = "0";
    Sign = ' ';
}

double CalcDisplay::GetDisplay() const {
    if (Status == CalcStatus::Error) return 0;
    std::string text = (Sign == '-' ? "-" : "") + Number;
    return roundToReal6(std::strtod(text.c_str(), nullptr));
}

void CalcDisplay::SetDisplay(double value) {
    value = roundToReal6(value);
    std::string text = FixedPriceText(value, 10);
    if (!text.empty() && text[0] == '-') {
        Sign = '-';
        text.erase(0, 1);
    } else {
        Sign = ' ';
    }
    if (text.size() > kLongestValueText) {
        Error();
        return;
    }
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative result (or a product with -0) rounds to 0, which has no sign.
    if (text == "0") Sign = ' ';
    Number = text.substr(0, NumberCapacity);
}

// With Status First no new number was typed, so a second operator just replaces the pending one: 5
// + * 3 = gives 15.
void CalcDisplay::CalcOperator(char key) {
    if (Status == CalcStatus::Valid) {
        // Must come before the calculation: Error() sets its own status on a division by zero, and
        // a later assignment would wipe it out.
        Status = CalcStatus::First;
        double r = GetDisplay();
        // After + or - the percentage is taken of Operand: 200 + 10 % makes r = 20 and shows 220.
        // After * or / it is a plain fraction: 50 * 10 % makes r = 0.1 and shows 5.
        if (key == '%') {
            if (Operator == '+' || Operator == '-')
                r = roundToReal6(Operand * r / 100);
            else if (Operator == '*' || Operator == '/')
                r = roundToReal6(r / 100);
        }
        switch (Operator) {
            case '+':
                SetDisplay(Operand + r);
                break;
            case '-':
                SetDisplay(Operand - r);
                break;
            case '*':
                SetDisplay(Operand * r);
                break;
            case '/':
                if (r == 0)
                    Error();
                else
                    SetDisplay(Operand / r);
                break;
            // '=', '%' and carriage return land here as pending operators, so the typed number
            // stays as it is and becomes the next Operand.
            default:
                break;
        }
    }
    Operator = key;
    // Read back from the display, so the next step starts from the digits shown, after any cut to
    // 15 characters.
    Operand = GetDisplay();
}

void CalcDisplay::CalcKey(std::uint8_t key) {
    key = upperCase(key);
    if (Status == CalcStatus::Error && key != 'C') return;
    if (key >= '0' && key <= '9') {
        CheckFirst();
        // A lone 0 gives way to the digit, while "0." is kept and grows to "0.7".
        if (Number == "0") Number.clear();
        if (Number.size() < NumberCapacity) Number += static_cast<char>(key);
        return;
    }
    switch (key) {
        case '.':
            CheckFirst();
            if (Number.find('.') == std::string::npos && Number.size() < NumberCapacity)
                Number += '.';
            break;
        case kBackspace:
        case kLeftArrow:
            CheckFirst();
            if (Number.size() <= 1)
                Number = "0";
            else
                Number.pop_back();
            break;
        case '_':
        case kPlusMinus:
            // CheckFirst is not called, so the sign of a finished result can be turned: 8 becomes
            // -8, and the next operator takes -8 as Operand.
            Sign = Sign == ' ' ? '-' : ' ';
            break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '=':
        case '%':
        case kReturn:
            CalcOperator(static_cast<char>(key));
            break;
        case 'C':
            Clear();
            break;
        default:
            break;
    }
}

void CalcDisplay::draw() {
    const ui::Attr color = getColor(1);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', color, width());
    // Right-aligned with one blank column at the end: in a view 18 wide, "8" puts the sign in
    // column 15 and the digit in column 16.
    const int at = width() - static_cast<int>(Number.size()) - 2;
    b.moveChar(std::max(0, at), static_cast<std::uint8_t>(Sign), color, 1);
    b.moveStr(std::max(0, at + 1), Number, color);
    writeLine(0, 0, width(), 1, b);
}

void CalcDisplay::handleEvent(ui::Event& e) {
    View::handleEvent(e);
    switch (e.what) {
        case ui::EventKind::Key: {
            // Keys without a character (function keys, arrows, Alt combinations) are left to
            // the window and the menus, so the window can still be moved and closed.
            std::uint8_t ch = e.key.charCode();
            if (ch == 0) break;
            CalcKey(ch);
            e.clear();
            drawView();
            break;
        }
        case ui::EventKind::Broadcast:
            if (e.message.command == CalcKeyCommand && e.message.info) {
                // The cast is unchecked, so whoever broadcasts CalcKeyCommand with info must pass
                // a ui::Button.
                const auto* key = static_cast<const ui::Button*>(e.message.info);
                // The first byte of the title is the key itself, which is why the titles must hold
                // the codes CalcKey tests, such as 27 and 241.
                if (!key->title().empty()) CalcKey(static_cast<std::uint8_t>(key->title()[0]));
                e.clear();
                drawView();
            }
            break;
        default:
            break;
    }
}

}  // namespace vantrel
