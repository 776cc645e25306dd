// CalcDisplay: the calculator's one-row display and the four-function logic behind it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/view.h"

namespace vantrel {

// The command a calculator key button broadcasts to its window; the event carries the button.
inline constexpr std::uint16_t CalcKeyCommand = 100;

class CalcDisplay : public ui::View {
  public:
    // Whether the next digit starts a new number, a number is being typed, or "Error" shows.
    enum class CalcStatus : std::uint8_t { First, Valid, Error };

    static constexpr std::size_t NumberCapacity = 15;

    explicit CalcDisplay(const ui::Rect& bounds);

    // One key of the calculator: a digit, ".", backspace (8) or 27, "_" or 241 (sign), an
    // operator ("+", "-", "*", "/", "=", "%", carriage return) or "C".
    void CalcKey(std::uint8_t key);
    // Back to 0 with no pending operation.
    void Clear();

    // The digits shown (without the sign), and the sign (" " or "-").
    const std::string& number() const { return Number; }
    char sign() const { return Sign; }
    CalcStatus status() const { return Status; }

    void draw() override;
    ui::Palette getPalette() const override;
    void handleEvent(ui::Event& e) override;

  private:
    // A digit, "." or backspace after an operator starts a new number.
    void CheckFirst();
    void CalcOperator(char key);
    // The shown value as a number (0 when "Error" shows).
    double GetDisplay() const;
    void SetDisplay(double value);
    void Error();

    CalcStatus Status = CalcStatus::First;
    std::string Number = "0";
    char Sign = ' ';
    char Operator = '=';
    double Operand = 0;
};

}  // namespace vantrel
