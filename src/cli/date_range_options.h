// The --from and --to options of the commands that cover a span of dates.
#pragma once

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/command_dates.h"
#include "platform/clock.h"

namespace vantrel::cli {

struct DateSpan {
    std::optional<CommandDate> from;  // none: from the first record on
    std::optional<CommandDate> to;    // none: up to today
};

struct DateSpanReading {
    std::optional<DateSpan> span;
    std::string error;  // a usage error
};

// Reads --from and --to (neither after `today`, --from not after --to).
DateSpanReading ReadDateSpan(const Invocation& invocation, DateOrder order,
                             const platform::CalendarDate& today);

// The day number of a date (MakeDateSerial).
double SerialOf(const CommandDate& date);

}  // namespace vantrel::cli
