// Day numbers, date texts and the checks of typed dates.
#include "db/dates.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"

namespace vantrel {
namespace {

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr std::int64_t dayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
    std::int64_t y = year;
    std::int64_t m = month;
    if (month < 3) {
        m = month + 12;
        y = year - 1;
    }
    std::int64_t s = floorDiv(1461 * y, 4) + floorDiv(306001 * (m + 1), 10000) + day - 723244;
    if (s >= -145068) {
        const std::int64_t a = floorDiv(y, 100);
        s = s + 2 - a + floorDiv(a, 4);
    }
    return s;
}

// The day numbers of the first and last days of the years 1 to 9999, and of the first
// Gregorian day.
constexpr double kFirstDay = dayNumber(1, 1, 1);
constexpr double kLastDay = dayNumber(9999, 12, 31);
constexpr double kFirstGregorian = dayNumber(1582, 10, 15);

// The Gregorian calendar's own arithmetic (days since 1 March of year 0, in eras of 400 years)
// for a day number from kFirstGregorian to kLastDay; day 1 is 1 January 1980, day 3653 since
// 1 January 1970.
CalendarDay gregorianDay(double serial) {
    // Unsigned 32-bit arithmetic reaches: z stays below 4 million here.
    const auto z =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(serial) - 1 + 3652 + 719468);
    const std::uint32_t era = z / 146097;
    const std::uint32_t doe = z - era * 146097;
    const std::uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::uint32_t mp = (5 * doy + 2) / 153;
    const std::uint32_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::uint32_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::uint32_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return CalendarDay{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                       static_cast<std::uint16_t>(day)};
}

bool isSeparator(char c) {
    return c == '-' || c == '/' || c == '.';
}

// Characters `from` (counted from 1) onwards, `count` of them at most, as Pascal's Copy does:
// nothing when the start lies beyond the text.
std::string copyText(const std::string& s, std::size_t from,
                     std::size_t count = std::string::npos) {
    if (from < 1 || from > s.size()) return {};
    return s.substr(from - 1, count);
}

// A decimal whole number with leading blanks and a sign allowed; 0 when the text is not one.
std::int64_t wholeNumberOrZero(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size()) return 0;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        value = value * 10 + (s[i] - '0');
        // Tested after each digit, so a long run of digits cannot overflow the value.
        if (value > 1000000000) return 0;  // far out of any range a date field can take
    }
    return negative ? -value : value;
}

// Steps 1 to 3: one-digit day and month, two-digit year.
void normalise(std::string& text) {
    // The day and month steps build on each other: "1/2/24" becomes "01/2/24", which puts the
    // second separator at index 4, and then "01/02/24".
    if (text.size() >= 2 && isSeparator(text[1])) text = ("0" + text).substr(0, 10);
    if (text.size() >= 5 && isSeparator(text[4])) {
        text = (copyText(text, 1, 3) + "0" + copyText(text, 4)).substr(0, 10);
    }
    std::string century = copyText(text, 7, 2);
    if (text.size() != 10 && century != "19" && century != "20") {
        std::string lastTwo = text.size() >= 2 ? text.substr(text.size() - 2) : text;
        std::int64_t yy = wholeNumberOrZero(lastTwo);
        // The century turns at 51: "01/02/50" ends in 2050, "01/02/51" in 1951.
        text = copyText(text, 1, 6) + (yy < 51 ? "20" : "19") + lastTwo;
    }
}

// Steps 4 to 9 on a normalised text.
// A date after `latest`, when one is given, is refused.
bool check(DateOrder order, const std::string& text, const platform::CalendarDate* latest,
           std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    if (text.size() != 10) return false;
    std::int64_t y = wholeNumberOrZero(copyText(text, 7, 4));
    std::int64_t first = wholeNumberOrZero(copyText(text, 1, 2));
    std::int64_t second = wholeNumberOrZero(copyText(text, 4, 2));
    const bool monthFirst = order == DateOrder::MonthFirst;
    std::int64_t m = monthFirst ? first : second;
    std::int64_t d = monthFirst ? second : first;
    for (std::int64_t v : {y, m, d}) {
        if (v < 0 || v > 65535) return false;
    }
    year = static_cast<std::uint16_t>(y);
    month = static_cast<std::uint16_t>(m);
    day = static_cast<std::uint16_t>(d);
    if (latest != nullptr) {
        const platform::CalendarDate& t = *latest;
        if (y > t.year) return false;
        if (m > t.month && y >= t.year) return false;
        if (d > t.day && m >= t.month && y >= t.year) return false;
    }
    if (y < 1900) return false;
    if (m == 0 || m > 12) return false;
    if (m == 2 && d > 29) return false;
    if (d == 0 || d > 31) return false;
    return true;
}

}  // namespace

DateOrder DateOrderOf(std::uint16_t dateFormat) {
    return dateFormat == 1 ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

std::string_view DatePattern(DateOrder order) {
    return order == DateOrder::MonthFirst ? "MM-DD-YYYY" : "DD-MM-YYYY";
}

double MakeDateSerial(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return static_cast<double>(dayNumber(year, month, day));
}

std::optional<CalendarDay> DateOfSerial(double serial) {
    if (!(serial >= kFirstDay && serial <= kLastDay) ||
        serial != static_cast<double>(static_cast<std::int64_t>(serial))) {
        return std::nullopt;
    }
    if (serial >= kFirstGregorian) return gregorianDay(serial);
    // Before, MakeDateSerial is monotonic in the date, so the year and month are found by
    // stepping from an estimate; this keeps the Julian calendar's rules in that one function.
    auto year = static_cast<std::int64_t>(1980 + (serial - 1) / 365.2425);
    year = std::clamp<std::int64_t>(year, 1, 9999);
    const auto at = [](std::int64_t y, unsigned m) {
        return MakeDateSerial(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m), 1);
    };
    while (year > 1 && at(year, 1) > serial) --year;
    while (year < 9999 && at(year + 1, 1) <= serial) ++year;
    // The month from the day of the year (no month is longer than 31 days), then stepped up.
    const double dayOfYear = serial - at(year, 1);
    auto month = static_cast<unsigned>(std::min(12.0, 1 + dayOfYear / 31));
    while (month < 12 && at(year, month + 1) <= serial) ++month;
    const double day = serial - at(year, month) + 1;
    return CalendarDay{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                       static_cast<std::uint16_t>(day)};
}

bool WriteIsoDate(double serial, char* out) {
    std::optional<CalendarDay> d;
    // Nearly every day of a price file is Gregorian: its test is made here, without the
    // optional of DateOfSerial's general way.
    if (serial >= kFirstGregorian && serial <= kLastDay &&
        serial == static_cast<double>(static_cast<std::int64_t>(serial))) {
        d = gregorianDay(serial);
    } else {
        d = DateOfSerial(serial);
        if (!d) return false;
    }
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto pair = [&](char* at, unsigned value) {
        at[0] = kPairs[2 * value];
        at[1] = kPairs[2 * value + 1];
    };
    pair(out, d->year / 100);
    pair(out + 2, d->year % 100);
    out[4] = '-';
    pair(out + 5, d->month);
    out[7] = '-';
    pair(out + 8, d->day);
    return true;
}

bool IsoDateSequence::writeAfresh(double serial, char* out) {
    monthStart_ = std::numeric_limits<double>::quiet_NaN();
    if (!WriteIsoDate(serial, out)) return false;
    const auto digit = [out](int at) { return static_cast<unsigned>(out[at] - '0'); };
    const unsigned year = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
    const unsigned month = digit(5) * 10 + digit(6);
    const double start = serial - (digit(8) * 10 + digit(9));
    // Before the Gregorian calendar a month may hold the change of calendars.
    if (start + 1 >= kFirstGregorian) {
        monthStart_ = start;
        // The length of the month: the day number of the next month's 1st after this one's.
        monthDays_ = MakeDateSerial(static_cast<std::uint16_t>(month == 12 ? year + 1 : year),
                                    static_cast<std::uint16_t>(month == 12 ? 1 : month + 1), 1) -
                     (start + 1);
        std::memcpy(month_, out, sizeof month_);
    }
    return true;
}

std::string IsoDateOfSerial(double serial) {
    char text[10];
    if (!WriteIsoDate(serial, text)) return {};
    return std::string(text, sizeof text);
}

std::string TwoDigits(unsigned number) {
    std::string digits = std::to_string(number);
    // Longer numbers pass unchanged, so FormatDate can use this for a four-digit year too.
    return digits.size() == 1 ? "0" + digits : digits;
}

std::string FormatDate(DateOrder order, std::uint16_t year, std::uint16_t month,
                       std::uint16_t day) {
    if (order == DateOrder::MonthFirst) {
        return TwoDigits(month) + "-" + TwoDigits(day) + "-" + TwoDigits(year);
    }
    return TwoDigits(day) + "-" + TwoDigits(month) + "-" + TwoDigits(year);
}

void PadTwo(std::string& dayText, std::string& monthText) {
    if (dayText.size() == 1) dayText = "0" + dayText;
    if (monthText.size() == 1) monthText = "0" + monthText;
}

bool ParseDate(DateOrder order, std::string& text, std::uint16_t& year, std::uint16_t& month,
               std::uint16_t& day) {
    normalise(text);
    return check(order, text, nullptr, year, month, day);
}

bool ParsePastDate(DateOrder order, const platform::CalendarDate& today, std::string& text,
                   std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    normalise(text);
    return check(order, text, &today, year, month, day);
}

bool ParsePastDateExact(DateOrder order, const platform::CalendarDate& today,
                        const std::string& text, std::uint16_t& year, std::uint16_t& month,
                        std::uint16_t& day) {
    return check(order, text, &today, year, month, day);
}

}  // namespace vantrel
