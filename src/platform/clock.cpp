// Today's date from the real local clock, with the run's own day offset.
#include "platform/clock.h"

#include <time.h>

#include <cerrno>
#include <chrono>

namespace vantrel::platform {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::int64_t daysOf(std::uint16_t y, std::uint16_t m, std::uint16_t d) {
    return sys_days{
        year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}}}
        .time_since_epoch()
        .count();
}

}  // namespace

bool isCalendarDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}
        .ok();
}

Clock Clock::FixedAt(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    Clock clock;
    clock.fixRealDate(year, month, day);
    return clock;
}

std::int64_t Clock::realDays() const {
    if (fixedRealDays_) return *fixedRealDays_;
    time_t now = ::time(nullptr);
    struct tm local {};
    ::localtime_r(&now, &local);
    return daysOf(static_cast<std::uint16_t>(local.tm_year + 1900),
                  static_cast<std::uint16_t>(local.tm_mon + 1),
                  static_cast<std::uint16_t>(local.tm_mday));
}

CalendarDate Clock::today() const {
    const sys_days t{days{realDays() + offsetDays_}};
    year_month_day ymd{t};
    std::chrono::weekday wd{t};
    CalendarDate out;
    out.year = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));
    out.month = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));
    out.dayOfWeek = static_cast<std::uint16_t>(wd.c_encoding());
    return out;
}

bool Clock::setToday(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (!isCalendarDate(year, month, day)) return false;
    offsetDays_ = daysOf(year, month, day) - realDays();
    return true;
}

void Clock::fixRealDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    fixedRealDays_ = daysOf(year, month, day);
}

void delayMs(unsigned milliseconds) {
    struct timespec req {
        // 1500 ms splits into 1 s and 500000000 ns, as tv_nsec must stay below one second.
        static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L
    };
    // When a signal interrupts the sleep, nanosleep writes the time left into req, so the next
    // round waits only for the rest.
    while (::nanosleep(&req, &req) != 0 && errno == EINTR) {
    }
}

}  // namespace vantrel::platform
