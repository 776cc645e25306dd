// Prices, volumes and dates of CSV price files.
#include "import/csv_values.h"

#include <array>
#include <cmath>
#include <vector>

#include "db/number_text.h"
#include "db/real6.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text without blanks and without the currency signs in front of or behind the number.
std::string bareNumber(std::string_view text) {
    static constexpr std::array<std::string_view, 6> kSigns = {
        "$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5", "\xE2\x82\xB9", "\xC2\xA0"};
    std::string s;
    for (char c : text)
        if (c != ' ') s.push_back(c);
    bool changed = true;
    while (changed) {
        changed = false;
        for (std::string_view sign : kSigns) {
            if (s.starts_with(sign)) s.erase(0, sign.size()), changed = true;
            if (s.ends_with(sign)) s.erase(s.size() - sign.size()), changed = true;
            // A sign after the minus: "-$1.50".
            if (s.size() > sign.size() && (s[0] == '-' || s[0] == '+') &&
                std::string_view(s).substr(1).starts_with(sign)) {
                s.erase(1, sign.size());
                changed = true;
            }
        }
    }
    return s;
}

// "1,234.50" (or "1.234,50" with a decimal comma) as "1234.50"; nothing when the separators
// do not group the digits by three.
std::optional<std::string> plainDecimal(const std::string& s, bool decimalComma) {
    const char mark = decimalComma ? ',' : '.';
    const char group = decimalComma ? '.' : ',';
    std::size_t at = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    std::string out = s.substr(0, at);
    const std::size_t markAt = s.find(mark, at);
    const std::string_view whole = std::string_view(s).substr(
        at, markAt == std::string::npos ? std::string::npos : markAt - at);
    if (whole.find(group) != std::string_view::npos || whole.find('\'') != std::string_view::npos) {
        // Groups of three after a first of one to three digits.
        std::size_t digits = 0;
        bool first = true;
        for (char c : whole) {
            if (isDigit(c)) {
                out.push_back(c);
                ++digits;
                continue;
            }
            if ((c != group && c != '\'') || digits == 0 || (first ? digits > 3 : digits != 3))
                return std::nullopt;
            first = false;
            digits = 0;
        }
        if (digits != 3) return std::nullopt;
    } else {
        out += whole;
    }
    if (markAt != std::string::npos) {
        const std::string_view fraction = std::string_view(s).substr(markAt + 1);
        if (fraction.find(group) != std::string_view::npos) return std::nullopt;
        out += '.';
        out += fraction;
    }
    return out;
}

std::optional<double> number(std::string_view text, bool decimalComma) {
    const std::string s = bareNumber(text);
    if (s.empty() || s == "-") return std::nullopt;
    const auto plain = plainDecimal(s, decimalComma);
    double value = 0;
    if (!plain || !ConvertReal(*plain, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A year of four digits, or of two as the other imports read them.
std::optional<unsigned> year(std::string_view s) {
    return s.size() == 4 ? DigitsValue(s, 4, 4) : TwoDigitYear(s);
}

// 1 to 12 for an English month name or its first three letters, any letter case.
std::optional<unsigned> monthNamed(std::string_view word) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    if (word.size() < 3) return std::nullopt;
    std::string w;
    for (char c : word) w.push_back(lower(c));
    if (w == "sept") w = "sep";
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
        if (kMonths[m].starts_with(w)) return static_cast<unsigned>(m + 1);
    }
    return std::nullopt;
}

// "Jan 02, 2024", "January 2 2024", "02 Jan 2024", "2-Jan-24": words of letters and of digits,
// with anything after the year (a time) left.
std::optional<CsvDateReading> monthNameDate(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size() && words.size() < 3) {
        while (i < text.size() && !isDigit(text[i]) && !isLetter(text[i])) {
            if (text[i] != ' ' && text[i] != ',' && text[i] != '-' && text[i] != '/' &&
                text[i] != '.')
                return std::nullopt;
            ++i;
        }
        const std::size_t start = i;
        const bool letters = i < text.size() && isLetter(text[i]);
        while (i < text.size() && (letters ? isLetter(text[i]) : isDigit(text[i]))) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    if (words.size() != 3) return std::nullopt;
    CsvDateReading d;
    d.form = CsvDateReading::Form::MonthName;
    std::optional<unsigned> m, day, y = year(words[2]);
    if (isLetter(words[0][0])) {
        m = monthNamed(words[0]);
        day = DigitsValue(words[1], 1, 2);
        d.monthNameFirst = true;
    } else {
        day = DigitsValue(words[0], 1, 2);
        m = monthNamed(words[1]);
    }
    if (!m || !day || !y) return std::nullopt;
    d.year = *y;
    d.first = *m;
    d.second = *day;
    return d;
}

}  // namespace

std::optional<double> CsvPrice(std::string_view text, bool decimalComma) {
    const auto v = number(text, decimalComma);
    if (!v) return std::nullopt;
    return roundToReal6(*v);
}

std::optional<std::int32_t> CsvVolume(std::string_view text, bool decimalComma) {
    std::string s = bareNumber(text);
    double scale = 1;
    if (!s.empty()) {
        switch (lower(s.back())) {
            case 'k':
                scale = 1e3;
                break;
            case 'm':
                scale = 1e6;
                break;
            case 'b':
                scale = 1e9;
                break;
            default:
                break;
        }
        if (scale != 1) s.pop_back();
    }
    const auto v = number(s, decimalComma);
    if (!v) return std::nullopt;
    const double shares = std::round(*v * scale);
    if (shares < -2147483648.0 || shares > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(shares);
}

namespace {

std::optional<CsvDateReading> numericDate(std::string_view text) {
    const std::string_view word = text.substr(0, text.find_first_of(" T"));
    CsvDateReading d;
    if (const auto compact = DigitsValue(word, 8, 8)) {
        d.form = CsvDateReading::Form::Compact;
        d.year = *compact / 10000;
        d.first = *compact / 100 % 100;
        d.second = *compact % 100;
        return d;
    }
    const std::size_t sepAt = word.find_first_of("-/.");
    if (sepAt == std::string_view::npos) return std::nullopt;
    d.separator = word[sepAt];
    const std::size_t second = word.find(d.separator, sepAt + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view a = word.substr(0, sepAt);
    const std::string_view b = word.substr(sepAt + 1, second - sepAt - 1);
    const std::string_view c = word.substr(second + 1);
    if (a.size() == 4) {
        const auto y = DigitsValue(a, 4, 4), m = DigitsValue(b, 1, 2), day = DigitsValue(c, 1, 2);
        if (!y || !m || !day) return std::nullopt;
        d.form = CsvDateReading::Form::YearFirst;
        d.year = *y;
        d.first = *m;
        d.second = *day;
        return d;
    }
    const auto x = DigitsValue(a, 1, 2), z = DigitsValue(b, 1, 2), y = year(c);
    if (!x || !z || !y) return std::nullopt;
    d.form = CsvDateReading::Form::Numeric;
    d.year = *y;
    d.first = *x;
    d.second = *z;
    return d;
}

}  // namespace

std::optional<CsvDateReading> ReadCsvDate(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    if (auto d = numericDate(text)) return d;
    return monthNameDate(text);
}

std::optional<DateParts> CsvDateParts(const CsvDateReading& date, DateOrder order) {
    unsigned month = date.first, day = date.second;
    if (date.form == CsvDateReading::Form::Numeric && order == DateOrder::DayFirst)
        std::swap(month, day);
    if (date.year < 1900 || date.year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    DateParts p{static_cast<std::uint16_t>(date.year), static_cast<std::uint16_t>(month),
                static_cast<std::uint16_t>(day)};
    if (!platform::isCalendarDate(p.year, p.month, p.day)) return std::nullopt;
    return p;
}

std::string CsvDateFormName(const CsvDateReading& date, DateOrder order) {
    const std::string sep(1, date.separator);
    switch (date.form) {
        case CsvDateReading::Form::YearFirst:
            return "YYYY" + sep + "MM" + sep + "DD";
        case CsvDateReading::Form::Compact:
            return "YYYYMMDD";
        case CsvDateReading::Form::Numeric:
            return order == DateOrder::DayFirst ? "DD" + sep + "MM" + sep + "YYYY"
                                                : "MM" + sep + "DD" + sep + "YYYY";
        case CsvDateReading::Form::MonthName:
            return date.monthNameFirst ? "Mon DD, YYYY" : "DD Mon YYYY";
    }
    return {};
}

}  // namespace vantrel
