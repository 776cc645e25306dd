// The "System Date" command. The program keeps its own idea of today (a day offset over the
// machine's clock, see platform/clock.h): changing the machine's clock needs privileges and
// would change it for every other program too. Every later "today" of the run follows it.
#include "shell/system_date_command.h"

#include <string>

#include "db/database.h"
#include "db/dates.h"
#include "dialogs/input_box.h"
#include "dialogs/message_box.h"
#include "platform/clock.h"

namespace vantrel {

namespace {
constexpr std::size_t kAnswerLength = 10;

// Day, month and year of a date in the order of the DateFormat, joined by "-".
std::string dateInUserOrder(std::uint16_t dateFormat, std::uint16_t year, std::uint16_t month,
                            std::uint16_t day) {
    std::string dayText = std::to_string(day);
    std::string monthText = std::to_string(month);
    PadTwo(dayText, monthText);
    const std::string yearText = std::to_string(year);
    if (dateFormat == 1) return monthText + "-" + dayText + "-" + yearText;
    return dayText + "-" + monthText + "-" + yearText;
}
}  // namespace

void SystemDateCommand(Session& session) {
    const std::uint16_t dateFormat = session.State.Settings.DateFormat;
    for (;;) {
        const platform::CalendarDate today = platform::today();
        const std::string label = dateFormat == 1 ? "Format: MM-DD-YYYY" : "Format: DD-MM-YYYY";
        std::string answer =
            InputBox("Please enter new date",
                     dateInUserOrder(dateFormat, today.year, today.month, today.day),
                     "Change System Date", label);
        if (answer.size() > kAnswerLength) answer.resize(kAnswerLength);
        if (answer.empty()) return;
        std::uint16_t year = 0, month = 0, day = 0;
        // ParseDate lets through days that the month does not have (31 April, 29 February
        // of a common year); the clock refuses them, and they are asked for again.
        if (!ParseDate(answer, year, month, day) || !platform::setToday(year, month, day)) {
            ShowMessage("Date entered was invalid", "Error");
            continue;
        }
        ShowMessage("Date has been changed to " + dateInUserOrder(dateFormat, year, month, day),
                    "Success");
        return;
    }
}

}  // namespace vantrel
