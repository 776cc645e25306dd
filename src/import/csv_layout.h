// What a CSV price file's header says: the separator, the decimal mark, and which column holds
// the date, the ticker, the high, low, close and volume, found by the columns' names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct CsvLayout {
    static constexpr int None = -1;

    char separator = ',';
    bool decimalComma = false;
    // Column numbers from 0; None when the file has no such column (only ticker, high, low and
    // volume may be missing).
    int date = None, ticker = None, high = None, low = None, close = None, volume = None;
    std::vector<std::string> header;  // the names as the file writes them
};

struct CsvRecognition {
    std::optional<CsvLayout> layout;
    std::string error;  // when there is no layout: the columns found and what is missing
};

// Places the columns of `header` (case, blanks and <> around a name ignored): Date, Timestamp
// or Data; High; Low; Close, Close/Last, Last or Price (Adj Close is not the close); Volume,
// Vol. or Vol; Ticker, Symbol, or Name where `sample` shows symbols in it. The separator is the
// one of comma, semicolon and tab under which the header names a date and a close; the decimal
// mark is decided from the prices of `sample`, the file's first data lines.
CsvRecognition RecognizeCsvHeader(std::string_view header,
                                  std::span<const std::string_view> sample);

// "comma", "semicolon", "tab".
std::string SeparatorName(char separator);
// "date=Date, high=High, low=Low, close=Close, volume=Volume": the columns taken, by role.
std::string TakenColumnsText(const CsvLayout& layout);

}  // namespace vantrel
