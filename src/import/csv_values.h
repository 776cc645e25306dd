// The values of a CSV price file: prices as finance sites and spreadsheets write them (currency
// signs, thousands separators, a decimal comma), volumes with K, M or B behind, and dates in
// the forms these files use, whose day and month order may be decided by the whole file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "import/quote_line.h"

namespace vantrel {

// A price: an optional sign, digits grouped by thousands separators or not, the decimal mark
// (a comma when `decimalComma`), a currency sign before or after. Nothing for an empty field,
// "null", "-" or any other text.
std::optional<double> CsvPrice(std::string_view text, bool decimalComma);
// A volume: a number as above, with K, M or B behind it for thousands, millions or billions,
// rounded to whole shares; nothing when it is not one or lies outside the 32-bit range.
std::optional<std::int32_t> CsvVolume(std::string_view text, bool decimalComma);

// A date field as read, before the file's order of day and month is known.
struct CsvDateReading {
    enum class Form {
        YearFirst,  // 2024-01-02, 2024/01/02
        Compact,    // 20240102
        Numeric,    // 1/2/2024, 02.01.2024, 01-02-2024: day and month either way round
        MonthName,  // Jan 02, 2024; 2 January 2024; 02-Jan-24
    };
    Form form = Form::YearFirst;
    char separator = '-';
    bool monthNameFirst = false;  // MonthName: "Jan 02, 2024" rather than "02 Jan 2024"
    unsigned year = 0;
    unsigned first = 0, second = 0;  // Numeric: the two parts before the year; else month, day
};

// Reads a date field; a time after the date ("2024-01-02 16:00:00", "...T16:00") is left.
// Nothing when it has none of the forms.
std::optional<CsvDateReading> ReadCsvDate(std::string_view text);
// The day of the calendar it names in `order`; nothing when there is none.
std::optional<DateParts> CsvDateParts(const CsvDateReading& date, DateOrder order);
// The form for people: "YYYY-MM-DD", "MM/DD/YYYY", "DD.MM.YYYY", "YYYYMMDD", "Mon DD, YYYY".
std::string CsvDateFormName(const CsvDateReading& date, DateOrder order);

}  // namespace vantrel
