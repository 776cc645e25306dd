// The "System Date" command. The program keeps its own idea of today (the session's clock, a day
// offset over the machine's clock, see platform/clock.h): changing the machine's clock needs
// privileges and would change it for every other program too. Every later "today" of the run
// follows it.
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

}  // namespace

void SystemDateCommand(Session& session) {
    const DateOrder order = DateOrderOf(session.State.Settings.DateFormat);
    for (;;) {
        const platform::CalendarDate today = session.Clock.today();
        const std::string label = "Format: " + std::string(DatePattern(order));
        std::string answer = InputBox(session.App, "Please enter new date",
                                      FormatDate(order, today.year, today.month, today.day),
                                      "Change System Date", label);
        if (answer.size() > kAnswerLength) answer.resize(kAnswerLength);
        if (answer.empty()) return;
        std::uint16_t year = 0, month = 0, day = 0;
        // ParseDate lets through days that the month does not have (31 April, 29 February
        // of a common year); the clock refuses them, and they are asked for again.
        if (!ParseDate(order, answer, year, month, day) ||
            !session.Clock.setToday(year, month, day)) {
            ShowMessage(session.App, "Date entered was invalid", "Error");
            continue;
        }
        ShowMessage(session.App, "Date has been changed to " + FormatDate(order, year, month, day),
                    "Success");
        return;
    }
}

}  // namespace vantrel
