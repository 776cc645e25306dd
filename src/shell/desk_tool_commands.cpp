// The small tools of the system menu: colours, calculator, calendar.
#include "shell/desk_tool_commands.h"

#include "dialogs/calculator_window.h"
#include "dialogs/calendar_window.h"
#include "shell/colour_options_command.h"

namespace vantrel {

void ColourOptionsCommand(Session& session) {
    ChangeColourOptions(session.State);
}

void CalculatorCommand(Session&) {
    OpenCalculator();
}

void CalendarCommand(Session& session) {
    OpenCalendar(session.Clock.today());
}

}  // namespace vantrel
