// The small tools of the system menu: colours, calculator, calendar.
#include "dialogs/calculator_window.h"
#include "dialogs/calendar_window.h"
#include "dialogs/colour_options.h"
#include "shell/command_procedures.h"

namespace vantrel {

void ColourOptionsCommand() {
    ChangeColourOptions();
}

void CalculatorCommand() {
    OpenCalculator();
}

void CalendarCommand() {
    OpenCalendar();
}

}  // namespace vantrel
