// Quote lines: fields cut from their columns or fields, then checked before any record is made.
#include "import/quote_line.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "db/dates.h"
#include "db/number_text.h"
#include "db/real6.h"
#include "db/stock_entry.h"
#include "db/ticker_rules.h"

namespace vantrel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSeparator(char c) {
    return c == '/' || c == '-' || c == '.';
}
bool isFieldEnd(char c) {
    return c == ',' || c == '\t';
}

// `count` characters from column `from` (counted from 1); nothing beyond the line.
std::string_view columns(std::string_view line, std::size_t from, std::size_t count) {
    if (from < 1 || from > line.size()) return {};
    return line.substr(from - 1, count);
}

std::string withoutBlanks(std::string_view s) {
    std::size_t from = 0, to = s.size();
    while (from < to && s[from] == ' ') ++from;
    while (to > from && s[to - 1] == ' ') --to;
    s = s.substr(from, to - from);
    // The usual field, one run of characters between blanks, is taken whole.
    if (std::find(s.begin(), s.end(), ' ') == s.end()) return std::string(s);
    std::string out;
    for (char c : s)
        if (c != ' ') out.push_back(c);
    return out;
}

std::optional<DateParts> calendarDate(std::optional<unsigned> y, std::optional<unsigned> m,
                                      std::optional<unsigned> d) {
    if (!y || !m || !d || *y < 1900 || *y > 9999 || *m > 12 || *d > 31) return std::nullopt;
    DateParts p{static_cast<std::uint16_t>(*y), static_cast<std::uint16_t>(*m),
                static_cast<std::uint16_t>(*d)};
    if (!platform::isCalendarDate(p.year, p.month, p.day)) return std::nullopt;
    return p;
}

// A day or month text of a layout's place: two characters, the first "/", then "-", then "."
// taken out, so that a one-digit part before its separator reads as one digit.
std::optional<unsigned> placedPart(std::string_view text, std::uint16_t at) {
    if (at == 0) return std::nullopt;
    std::string part(columns(text, at, 2));
    for (char sep : {'/', '-', '.'})
        if (auto i = part.find(sep); i != std::string::npos) part.erase(i, 1);
    return DigitsValue(part, 1, 2);
}

std::optional<DateParts> placedDate(std::string_view text, const LayoutRules& r) {
    std::optional<unsigned> year;
    if (r.yearAt != 0) {
        year = r.fourDigitYear ? DigitsValue(columns(text, r.yearAt, 4), 4, 4)
                               : TwoDigitYear(columns(text, r.yearAt, 2));
    }
    return calendarDate(year, placedPart(text, r.monthAt), placedPart(text, r.dayAt));
}

std::optional<DateParts> separatedDate(std::string_view text, const LayoutRules& r) {
    std::array<std::string_view, 3> parts;
    std::size_t n = 0, start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i])) continue;
        if (n == 3) return std::nullopt;
        parts[n++] = text.substr(start, i - start);
        start = i + 1;
    }
    if (n != 3 || r.dayAt == 0 || r.monthAt == 0 || r.yearAt == 0) return std::nullopt;
    // The parts come in the order of the code's places.
    std::array<std::pair<std::uint16_t, char>, 3> order = {
        {{r.dayAt, 'D'}, {r.monthAt, 'M'}, {r.yearAt, 'Y'}}};
    std::sort(order.begin(), order.end());
    std::optional<unsigned> y, m, d;
    for (std::size_t i = 0; i < 3; ++i) {
        switch (order[i].second) {
            case 'D':
                d = DigitsValue(parts[i], 1, 2);
                break;
            case 'M':
                m = DigitsValue(parts[i], 1, 2);
                break;
            default:
                y = r.fourDigitYear ? DigitsValue(parts[i], 4, 4) : TwoDigitYear(parts[i]);
        }
    }
    return calendarDate(y, m, d);
}

// A price text: a number in the usual notation within a Real6's range.
bool price(std::string_view text, double& value) {
    if (!ConvertReal(text, value)) return false;
    value = roundToReal6(value);
    return true;
}

// A volume: a whole number in the 32-bit range; "1500.0" or "1.5e3" count as whole.
bool volume(std::string_view text, std::int32_t& value) {
    if (ConvertLong(text, value)) return true;
    double v = 0;
    if (!ConvertReal(text, v) || v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0)
        return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

// The check every ticker passes before anything else of its line is read.
std::optional<SkipReason> tickerFault(const std::string& ticker) {
    if (ticker.empty()) return SkipReason::NoTicker;
    return std::nullopt;
}

LineReading skip(SkipReason r) {
    return LineReading{std::nullopt, r};
}

// The texts of one line's fields, as cut by either layout.
struct FieldTexts {
    std::string high, low, close, volume;
};

// Makes the record from checked texts: an empty close is a bad number; an empty high or low,
// or one the layout leaves out, takes the close (as a price typed without them does); an empty
// volume is 0.
LineReading makeQuote(std::string ticker, const DateParts& date, const FieldTexts& t,
                      DateOrder order, bool hasHigh, bool hasLow) {
    // Checked after the date, so that a header line ("<TICKER>", "Symbol") reads as one.
    if (const auto fault = TickerFaultOf(ticker)) {
        return skip(*fault == TickerFault::TooLong ? SkipReason::TickerTooLong
                                                   : SkipReason::UnsafeTicker);
    }
    Quote q;
    q.ticker = std::move(ticker);
    PriceRecord& r = q.record;
    r.DateText = FormatDate(order, date.year, date.month, date.day);
    r.DateSerial = MakeDateSerial(date.year, date.month, date.day);
    if (t.close.empty() || !price(t.close, r.Close)) return skip(SkipReason::BadNumber);
    if (!hasHigh || t.high.empty())
        r.High = r.Close;
    else if (!price(t.high, r.High))
        return skip(SkipReason::BadNumber);
    if (!hasLow || t.low.empty())
        r.Low = r.Close;
    else if (!price(t.low, r.Low))
        return skip(SkipReason::BadNumber);
    if (!t.volume.empty() && !volume(t.volume, r.Volume)) return skip(SkipReason::BadNumber);
    return LineReading{std::move(q), SkipReason::NoTicker};
}

// Characters from column `at`, at most `count`, up to the first blank.
std::string_view toBlank(std::string_view line, std::uint16_t at, std::size_t count) {
    std::string_view s = columns(line, at, count);
    return s.substr(0, s.find(' '));
}

}  // namespace

std::optional<unsigned> DigitsValue(std::string_view s, std::size_t minDigits,
                                    std::size_t maxDigits) {
    if (s.size() < minDigits || s.size() > maxDigits) return std::nullopt;
    unsigned v = 0;
    for (char c : s) {
        if (!isDigit(c)) return std::nullopt;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    return v;
}

std::optional<unsigned> TwoDigitYear(std::string_view s) {
    auto y = DigitsValue(s, 2, 2);
    if (!y) return std::nullopt;
    return *y <= 50 ? 2000 + *y : 1900 + *y;
}

std::string_view SkipReasonText(SkipReason reason) {
    switch (reason) {
        case SkipReason::NoTicker:
            return "no ticker";
        case SkipReason::BadDate:
            return "bad date";
        case SkipReason::BadNumber:
            return "bad number";
        case SkipReason::AlreadyOnFile:
            return "already on file";
        case SkipReason::UnsafeTicker:
            return "unsafe ticker";
        case SkipReason::TickerTooLong:
            return "ticker too long";
        case SkipReason::NotOnFile:
            return "stock not on file";
        case SkipReason::LineTooLong:
            return "line too long";
    }
    return "";
}

LineReading ReadCompuServeLine(std::string_view line, const platform::CalendarDate& today,
                               DateOrder order) {
    std::string ticker = TickerText(columns(line, 2, 6));
    if (auto fault = tickerFault(ticker)) return skip(*fault);

    const std::string date = withoutBlanks(columns(line, 58, 16));
    std::string_view month, day;
    if (date.size() >= 2 && date[1] == '/') {
        month = std::string_view(date).substr(0, 1);
        day = columns(date, 3, 2);
    } else {
        month = columns(date, 1, 2);
        day = columns(date, 4, 2);
    }
    const auto m = DigitsValue(month, 1, 2);
    unsigned year = today.year;
    if (m && *m > today.month) --year;  // a month still to come this year was last year's
    const auto parts = calendarDate(year, m, DigitsValue(day, 1, 2));
    if (!parts) return skip(SkipReason::BadDate);

    FieldTexts t{withoutBlanks(columns(line, 19, 8)), withoutBlanks(columns(line, 29, 8)),
                 withoutBlanks(columns(line, 39, 8)), withoutBlanks(columns(line, 10, 7))};
    return makeQuote(std::move(ticker), *parts, t, order, true, true);
}

namespace {

// Where the field that starts at `start` ends: the next comma or tab outside double quotes.
std::size_t fieldEnd(std::string_view line, std::size_t start) {
    bool quoted = false;
    for (std::size_t i = start; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;  // a doubled quote inside a quoted field toggles twice
        } else if (!quoted && isFieldEnd(line[i])) {
            return i;
        }
    }
    return line.size();
}

// A field's text without the double quotes around it (blanks outside them left out too).
std::string_view unquoted(std::string_view field) {
    std::string_view inner = field;
    while (!inner.empty() && inner.front() == ' ') inner.remove_prefix(1);
    while (!inner.empty() && inner.back() == ' ') inner.remove_suffix(1);
    if (inner.size() >= 2 && inner.front() == '"' && inner.back() == '"') {
        return inner.substr(1, inner.size() - 2);
    }
    return field;
}

// A number as spreadsheets quote it, "1,234,567.50": the commas that group thousands (one to
// three digits, then groups of three before the point) taken out. Any other text is left as it
// is, so a comma that groups nothing still makes the number refused.
std::string withoutThousandsCommas(std::string text) {
    const std::size_t first = text.find(',');
    if (first == std::string::npos) return text;
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t digitsFrom = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    auto digitsBetween = [&text](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (!isDigit(text[k])) return false;
        return true;
    };
    if (first == digitsFrom || first - digitsFrom > 3 || first > point ||
        !digitsBetween(digitsFrom, first)) {
        return text;
    }
    for (std::size_t at = first; at < point; at += 4) {
        if (text[at] != ',' || at + 4 > point || !digitsBetween(at + 1, at + 4)) return text;
    }
    std::erase(text, ',');
    return text;
}

}  // namespace

std::string_view LayoutField(std::string_view line, std::uint16_t position) {
    std::size_t start = 0;
    for (std::uint16_t n = 1; n < position; ++n) {
        const std::size_t end = fieldEnd(line, start);
        if (end == line.size()) return {};
        start = end + 1;
    }
    return unquoted(line.substr(start, fieldEnd(line, start) - start));
}

std::optional<DateParts> ReadFieldDate(std::string_view field, const LayoutRules& rules) {
    std::string_view text = field;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const std::string_view word = text.substr(0, text.find(' '));  // a time after it is left
    if (std::any_of(word.begin(), word.end(), isSeparator)) return separatedDate(word, rules);
    return placedDate(field, rules);
}

LineReading ReadLayoutLine(std::string_view line, const LayoutRules& r, DateOrder order,
                           std::string_view oneStockTicker) {
    std::string ticker;
    if (r.oneStock) {
        ticker = std::string(oneStockTicker);
    } else if (r.comma) {
        // A position of 0 (or one that is not a number) is the first field, as for the others.
        ticker = TickerText(LayoutField(line, r.tickerPos));
    } else if (r.tickerPos != 0) {
        ticker = TickerText(toBlank(line, r.tickerPos, 6));
    }
    if (auto fault = tickerFault(ticker)) return skip(*fault);

    std::optional<DateParts> date;
    FieldTexts t;
    if (r.comma) {
        date = ReadFieldDate(LayoutField(line, r.datePos), r);
        auto field = [&](std::uint16_t pos) {
            return withoutThousandsCommas(withoutBlanks(LayoutField(line, pos)));
        };
        t = {field(r.highPos), field(r.lowPos), field(r.closePos), field(r.volumePos)};
    } else {
        // Places in the line: the date's column plus the place in the code, less one.
        LayoutRules inLine = r;
        auto shift = [&](std::uint16_t at) -> std::uint16_t {
            const unsigned place = unsigned{r.datePos} + at - 1;
            return (at == 0 || r.datePos == 0 || place > 65535) ? 0
                                                                : static_cast<std::uint16_t>(place);
        };
        inLine.dayAt = shift(r.dayAt);
        inLine.monthAt = shift(r.monthAt);
        inLine.yearAt = shift(r.yearAt);
        date = placedDate(line, inLine);
        auto field = [&](std::uint16_t pos) {
            return pos == 0 ? std::string() : std::string(toBlank(line, pos, 11));
        };
        t = {field(r.highPos), field(r.lowPos), field(r.closePos), field(r.volumePos)};
    }
    if (!date) return skip(SkipReason::BadDate);
    if (!r.hasVolume) t.volume.clear();
    return makeQuote(std::move(ticker), *date, t, order, r.hasHigh, r.hasLow);
}

}  // namespace vantrel
