// --from and --to.
#include "cli/date_range_options.h"

#include "db/dates.h"

namespace vantrel::cli {

DateSpanReading ReadDateSpan(const Invocation& invocation, DateOrder order,
                             const platform::CalendarDate& today) {
    DateSpanReading reading;
    DateSpan span;
    for (const char* option : {"--from", "--to"}) {
        const std::optional<std::string> text = invocation.value(option);
        if (!text) continue;
        DateReading date = ReadCommandDate(order, *text, FutureDates::Refused, today);
        if (!date.date) {
            reading.error = std::string(option) + ": " + date.error;
            return reading;
        }
        (std::string(option) == "--from" ? span.from : span.to) = date.date;
    }
    if (span.from && span.to && SerialOf(*span.from) > SerialOf(*span.to)) {
        reading.error = "the --from date is after the --to date";
        return reading;
    }
    reading.span = span;
    return reading;
}

double SerialOf(const CommandDate& date) {
    return MakeDateSerial(date.year, date.month, date.day);
}

}  // namespace vantrel::cli
