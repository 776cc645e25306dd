// Dates: day numbers (DateSerial, 1 January 1980 = 1), the ten-character date texts in the
// database's date order, and the normalising and checking of dates the user types. The order is
// always passed in: these rules read no settings.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace vantrel {

// The order of day and month in the date texts of a database (its Settings.DateFormat).
enum class DateOrder { DayFirst, MonthFirst };

// Whether a date after today (the session's clock, platform/clock.h) is taken.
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
// The same ten characters written at `out`, for a writer of many; false, with nothing
// written, when it is no day.
bool WriteIsoDate(double serial, char* out);

// Writes the YYYY-MM-DD texts of many day numbers in turn, as WriteIsoDate does. A day of the
// same month as the one before, as most days of a price file are, is made in line from that
// one's text.
class IsoDateSequence {
  public:
    bool write(double serial, char* out) {
        const double day = serial - monthStart_;
        if (day >= 1 && day <= monthDays_) {
            const auto whole = static_cast<unsigned>(day);
            if (static_cast<double>(whole) == day) {
                std::memcpy(out, month_, sizeof month_);
                out[8] = static_cast<char>('0' + whole / 10);
                out[9] = static_cast<char>('0' + whole % 10);
                return true;
            }
        }
        return writeAfresh(serial, out);
    }

  private:
    bool writeAfresh(double serial, char* out);

    // The day number before the 1st of the month written last, when it is a Gregorian month
    // (else no number: nothing is made from it), its number of days and its "YYYY-MM-".
    double monthStart_ = std::numeric_limits<double>::quiet_NaN();
    double monthDays_ = 0;
    char month_[8] = {};
};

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
// As ParseDate, and the date must not be after `today`.
bool ParsePastDate(DateOrder order, const platform::CalendarDate& today, std::string& text,
                   std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);
// The text must already be in the full ten-character form, valid and not after `today`; it is
// not changed.
bool ParsePastDateExact(DateOrder order, const platform::CalendarDate& today,
                        const std::string& text, std::uint16_t& year, std::uint16_t& month,
                        std::uint16_t& day);

}  // namespace vantrel
