// Dates: day numbers (DateSerial, 1 January 1980 = 1), the ten-character date texts in the
// database's date order, and the normalising and checking of dates the user types. The order is
// always passed in: these rules read no settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The order of day and month in the date texts of a database (its Settings.DateFormat).
enum class DateOrder { DayFirst, MonthFirst };

// Whether a date after today (the program's today, platform/clock.h) is taken.
enum class FutureDates { Refused, Accepted };

// The order a DateFormat setting names: 1 month first, anything else day first.
DateOrder DateOrderOf(std::uint16_t dateFormat);
// "DD-MM-YYYY" or "MM-DD-YYYY": the form of a date text, as the prompts show it.
std::string_view DatePattern(DateOrder order);

// The day number of a date, Gregorian from 15 October 1582 on, Julian before. Days beyond the
// month are not refused (31 April gives 1 May's number).
double MakeDateSerial(std::uint16_t year, std::uint16_t month, std::uint16_t day);

struct CalendarDay {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    bool operator==(const CalendarDay&) const = default;
};

// The date of a day number, the inverse of MakeDateSerial; nullopt when `serial` is not a whole
// day of the years 1 to 9999 (a damaged record).
std::optional<CalendarDay> DateOfSerial(double serial);
// The day number as YYYY-MM-DD, the form other programs read; empty when it is no day.
std::string IsoDateOfSerial(double serial);

// The digits of `number`, with a "0" in front of a single digit.
std::string TwoDigits(unsigned number);

// DD-MM-YYYY or MM-DD-YYYY by `order`: the DateText of a price record, the dates the prompts
// offer and the messages show.
std::string FormatDate(DateOrder order, std::uint16_t year, std::uint16_t month, std::uint16_t day);

// Puts a "0" in front of each of the two texts that is exactly one character long.
void PadTwo(std::string& dayText, std::string& monthText);

// Normalises `text` in place (one-digit day and month, two-digit year) and reads it in the
// given order; true when it is a valid date. Future dates are accepted.
bool ParseDate(DateOrder order, std::string& text, std::uint16_t& year, std::uint16_t& month,
               std::uint16_t& day);
// As ParseDate, and the date must not be after today.
bool ParsePastDate(DateOrder order, std::string& text, std::uint16_t& year, std::uint16_t& month,
                   std::uint16_t& day);
// The text must already be in the full ten-character form, valid and not after today; it is
// not changed.
bool ParsePastDateExact(DateOrder order, const std::string& text, std::uint16_t& year,
                        std::uint16_t& month, std::uint16_t& day);

}  // namespace vantrel
