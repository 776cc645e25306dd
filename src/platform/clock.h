// The clock: today's date as the program sees it (the real date plus the program's own day
// offset, which the system-date command sets), a fixed "now" for tests, and delays.
#pragma once

#include <cstdint>

namespace vantrel::platform {

struct CalendarDate {
    std::uint16_t year = 0;
    std::uint16_t month = 0;      // 1..12
    std::uint16_t day = 0;        // 1..31
    std::uint16_t dayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
    bool operator==(const CalendarDate&) const = default;
};

// Today: the local date of the real clock (or of the fixed date), moved by the day offset.
CalendarDate today();

// Makes the given day "today" for the rest of the run by storing the distance from the real
// date as the day offset; the machine's clock stays as it is. False (and no change) for a
// date that does not exist (31 April, 29 February of a common year, month 0 or 13, ...).
bool setToday(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// Back to the real date (offset 0).
void resetDayOffset();
// The offset in days that setToday stored.
std::int64_t dayOffset();

// Tests: takes the given date as the real date until clearFixedToday. Keeps the day offset.
void fixRealToday(std::uint16_t year, std::uint16_t month, std::uint16_t day);
void clearFixedToday();

// True when year-month-day is a date of the calendar.
bool isCalendarDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// Waits the given number of milliseconds.
void delayMs(unsigned milliseconds);

}  // namespace vantrel::platform
