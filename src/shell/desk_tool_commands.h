// The small tools of the system menu: colours, calculator, calendar.
#pragma once

#include "db/session.h"

namespace vantrel {

// The palette dialog "Color Options" (ChangeColourOptions).
void ColourOptionsCommand(Session& session);
// A calculator window on the desktop.
void CalculatorCommand(Session& session);
// A calendar window on the desktop.
void CalendarCommand(Session& session);

}  // namespace vantrel
