// Reading one line of a quote file into a ticker and a PriceRecord: the fixed columns of the
// CompuServe quote lines, and the user-described fixed-column and comma (or tab) layouts. A
// line that gives no sound record answers why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/dates.h"
#include "db/price_record.h"
#include "db/user_layout.h"
#include "platform/clock.h"

namespace vantrel {

// Why a line added no record.
enum class SkipReason : std::uint8_t {
    NoTicker,       // the ticker field is empty
    BadDate,        // the date is not a date of the calendar (a header line, a page footer)
    BadNumber,      // the close is missing, or a price or the volume is not a number
    AlreadyOnFile,  // the stock already has a record of that date
    UnsafeTicker,   // the ticker would name a file outside the data folder
    TickerTooLong,  // longer than the six characters a ticker has
    NotOnFile,      // a CSV import's stock that the stock list does not hold
    LineTooLong,    // no line end within 64 KB: given up there (a file that is no text)
};
inline constexpr std::size_t SkipReasonCount = 8;
// "no ticker", "bad date", "bad number", "already on file", "unsafe ticker", "ticker too long",
// "stock not on file", "line too long".
std::string_view SkipReasonText(SkipReason reason);

struct Quote {
    std::string ticker;  // upper case, no blanks
    PriceRecord record;
};

// A quote, or the reason the line gives none.
struct LineReading {
    std::optional<Quote> quote;
    SkipReason reason = SkipReason::NoTicker;
};

struct DateParts {
    std::uint16_t year = 0, month = 0, day = 0;
};

// A whole number of digits only, `minDigits` to `maxDigits` of them.
std::optional<unsigned> DigitsValue(std::string_view s, std::size_t minDigits,
                                    std::size_t maxDigits);
// The year of a two-digit text: 00 to 50 are 2000 to 2050, 51 to 99 are 1951 to 1999.
std::optional<unsigned> TwoDigitYear(std::string_view s);

// A quote line of a CompuServe file. The year is today's, or the year before when the quote's
// month lies after today's month.
LineReading ReadCompuServeLine(std::string_view line, const platform::CalendarDate& today,
                               DateOrder order);

// A line of a user-described file. `oneStockTicker` is the ticker every line goes to when the
// layout has no ticker position.
LineReading ReadLayoutLine(std::string_view line, const LayoutRules& rules, DateOrder order,
                           std::string_view oneStockTicker = {});

// The date of a comma layout's date field: part by part in the code's order when the text holds
// "/", "-" or ".", else by the code's places. Nothing when it is not a date of the calendar.
std::optional<DateParts> ReadFieldDate(std::string_view field, const LayoutRules& rules);

// The fields of a comma layout's line: separated by commas or tabs. A field in double quotes
// may hold commas and tabs; the quotes are not part of its text.
std::string_view LayoutField(std::string_view line, std::uint16_t position);

}  // namespace vantrel
