// Command-line dates.
#include "cli/command_dates.h"

#include <cctype>

#include "db/database.h"
#include "db/dates.h"
#include "platform/clock.h"

namespace vantrel::cli {
namespace {

// Tests the shape alone: ten characters, hyphens at positions 4 and 7, digits elsewhere.
// ReadCommandDate relies on this, since its stoi calls would throw on other text. "2024-13-45"
// passes here and is turned down later by isCalendarDate.
bool isIsoShape(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
}

bool after(const CommandDate& d, const platform::CalendarDate& t) {
    if (d.year != t.year) return d.year > t.year;
    if (d.month != t.month) return d.month > t.month;
    return d.day > t.day;
}

}  // namespace

DateReading ReadCommandDate(DateOrder order, const std::string& text, FutureDates future,
                            const platform::CalendarDate& today) {
    DateReading reading;
    CommandDate date;
    if (isIsoShape(text)) {
        date.year = static_cast<std::uint16_t>(std::stoi(text.substr(0, 4)));
        date.month = static_cast<std::uint16_t>(std::stoi(text.substr(5, 2)));
        date.day = static_cast<std::uint16_t>(std::stoi(text.substr(8, 2)));
        if (date.year < 1900 || !platform::isCalendarDate(date.year, date.month, date.day)) {
            reading.error = "\"" + text + "\" is not a date of the calendar";
            return reading;
        }
    } else {
        std::string typed = text.substr(0, 10);
        if (text.size() > 10 || !ParseDate(order, typed, date.year, date.month, date.day)) {
            reading.error = "\"" + text + "\" is not a date (type YYYY-MM-DD or " +
                            std::string(DatePattern(order)) + ")";
            return reading;
        }
    }
    if (future == FutureDates::Refused && after(date, today)) {
        reading.error = "the date " + text + " is after today";
        return reading;
    }
    reading.date = date;
    return reading;
}

}  // namespace vantrel::cli
