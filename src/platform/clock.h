// The clock: today's date as the program sees it (the real date plus the run's own day offset,
// which the system-date command sets), a fixed real date for tests, and delays.
#pragma once

#include <cstdint>
#include <optional>

namespace vantrel::platform {

struct CalendarDate {
    std::uint16_t year = 0;
    std::uint16_t month = 0;      // 1..12
    std::uint16_t day = 0;        // 1..31
    std::uint16_t dayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
    bool operator==(const CalendarDate&) const = default;
};

// The clock of one run: the session owns it, so a day offset set in one run (or test) never
// reaches another. A default clock reads the machine's date with no offset.
class Clock {
  public:
    Clock() = default;
    // A clock whose real date stays the given day (tests), with no offset.
    static Clock FixedAt(std::uint16_t year, std::uint16_t month, std::uint16_t day);

    // Today: the local date of the real clock (or of the fixed date), moved by the day offset.
    CalendarDate today() const;

    // Makes the given day "today" for the rest of the run by storing the distance from the
    // real date as the day offset; the machine's clock stays as it is. False (and no change)
    // for a date that does not exist (31 April, 29 February of a common year, month 0 or 13).
    bool setToday(std::uint16_t year, std::uint16_t month, std::uint16_t day);
    // Back to the real date (offset 0).
    void reset() { offsetDays_ = 0; }
    // The offset in days that setToday stored.
    std::int64_t offset() const { return offsetDays_; }

    // Tests: takes the given date as the real date from now on (a day passes). Keeps the
    // offset.
    void fixRealDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

  private:
    // Days since 1 January 1970.
    std::int64_t realDays() const;

    std::int64_t offsetDays_ = 0;
    std::optional<std::int64_t> fixedRealDays_;
};

// True when year-month-day is a date of the calendar.
bool isCalendarDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// Waits the given number of milliseconds.
void delayMs(unsigned milliseconds);

}  // namespace vantrel::platform
