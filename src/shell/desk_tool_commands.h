// The small tools of the system menu: colours, calculator, calendar.
#pragma once

#include "db/session.h"

namespace vantrel {

void ColourOptionsCommand(
    Session& session);  // the palette dialog "Color Options" (ChangeColourOptions)
void CalculatorCommand(Session& session);  // a calculator window on the desktop
void CalendarCommand(Session& session);    // a calendar window on the desktop

}  // namespace vantrel
