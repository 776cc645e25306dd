// The small tools of the system menu: colours, calculator, calendar.
#pragma once

namespace vantrel {

void ColourOptionsCommand();  // the palette dialog "Color Options" (ChangeColourOptions)
void CalculatorCommand();     // a calculator window on the desktop
void CalendarCommand();       // a calendar window on the desktop

}  // namespace vantrel
