// Dates typed on the command line: ISO YYYY-MM-DD, or a date in the database's DateFormat with
// the shortenings the menu program accepts (1-6-93).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/dates.h"
#include "platform/clock.h"

namespace vantrel::cli {

struct CommandDate {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
};

struct DateReading {
    std::optional<CommandDate> date;
    std::string error;  // "not a date ...", "... is after today"
};

// Reads `text` in the date order `order` or as ISO. An ISO date must be a
// day of the calendar from 1900 on; a refused future is one after `today`.
DateReading ReadCommandDate(DateOrder order, const std::string& text, FutureDates future,
                            const platform::CalendarDate& today);

}  // namespace vantrel::cli
