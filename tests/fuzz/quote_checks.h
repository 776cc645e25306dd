// What every quote read from an import line must be: a ticker that can name its price file, a
// date of the calendar in the ten-character form with its day number, and numbers that are
// stored as they stand.
#pragma once

#include <cmath>
#include <string>

#include "db/dates.h"
#include "db/price_record.h"
#include "db/stock_entry.h"
#include "db/ticker_rules.h"
#include "fuzz_support.h"
#include "import/quote_line.h"
#include "platform/clock.h"

namespace vantrel::fuzz {

inline unsigned digitsAt(const std::string& text, std::size_t at, std::size_t count) {
    unsigned v = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        FUZZ_CHECK(text[i] >= '0' && text[i] <= '9');
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return v;
}

// A record read from an import line: its date text in the ten-character form of `order`
// names a day of the calendar from 1900 on, its day number is that day's, and its numbers are
// finite and stored as they stand. Answers the date.
inline DateParts CheckRecord(const PriceRecord& r, DateOrder order) {
    FUZZ_CHECK(r.DateText.size() == PriceRecord::DateTextCapacity);
    FUZZ_CHECK(r.DateText[2] == '-' && r.DateText[5] == '-');
    const unsigned first = digitsAt(r.DateText, 0, 2), second = digitsAt(r.DateText, 3, 2);
    const unsigned year = digitsAt(r.DateText, 6, 4);
    const unsigned month = order == DateOrder::MonthFirst ? first : second;
    const unsigned day = order == DateOrder::MonthFirst ? second : first;
    FUZZ_CHECK(year >= 1900);
    const DateParts date{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                         static_cast<std::uint16_t>(day)};
    FUZZ_CHECK(platform::isCalendarDate(date.year, date.month, date.day));
    FUZZ_CHECK(r.DateSerial == MakeDateSerial(date.year, date.month, date.day));
    FUZZ_CHECK(std::isfinite(r.High) && std::isfinite(r.Low) && std::isfinite(r.Close));
    // What the line gave is what the price file keeps.
    FUZZ_CHECK(PriceRecord::decode(r.encode()) == r);
    return date;
}

// A quote: a sound record, and a ticker that can name its price file. Answers the date.
inline DateParts CheckQuote(const Quote& q, DateOrder order) {
    FUZZ_CHECK(!q.ticker.empty());
    FUZZ_CHECK(q.ticker.size() <= StockEntry::TickerCapacity);
    FUZZ_CHECK(IsSafeTicker(q.ticker));
    FUZZ_CHECK(q.ticker.find(' ') == std::string::npos);
    return CheckRecord(q.record, order);
}

inline void CheckReading(const LineReading& reading, DateOrder order) {
    if (reading.quote) {
        CheckQuote(*reading.quote, order);
    } else {
        FUZZ_CHECK(static_cast<std::size_t>(reading.reason) < SkipReasonCount);
        FUZZ_CHECK(!SkipReasonText(reading.reason).empty());
    }
}

}  // namespace vantrel::fuzz
