// The small tools of the system menu: colours, calculator, calendar.
#include "shell/desk_tool_commands.h"

#include "dialogs/calculator_window.h"
#include "dialogs/calendar_window.h"
#include "shell/colour_options_command.h"

namespace vantrel {

void ColourOptionsCommand(Session& session) {
    ChangeColourOptions(session);
}

void CalculatorCommand(Session& session) {
    OpenCalculator(session.App);
}

void CalendarCommand(Session& session) {
    OpenCalendar(session.App, session.Clock.today());
}

}  // namespace vantrel
