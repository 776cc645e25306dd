// The texts of the stock history in its three outputs (screen list, .HST file, printer): the
// number formats, the lines of a record, the headers, the file name, the in-range test of the
// screen list and the printed pages. Pure functions over values, usable without the toolkit.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "db/dates.h"
#include "db/price_record.h"
#include "db/stock_entry.h"

namespace vantrel {

// Prices are shown without decimals for the United Kingdom (country 27).
bool WholeNumberPrices(std::uint16_t country);

// How the prices of a history are shown: with decimals, or as whole numbers.
enum class PriceDigits { Decimals, Whole };
// Whole for a country of WholeNumberPrices.
PriceDigits PriceDigitsFor(std::uint16_t country);

// True for the market-index entry, whose outputs hold only the date and the index value.
bool isMarketIndex(const StockEntry& stock);

// The columns of a history's lines: a stock's high, low, close and volume, or the market
// index's value alone.
enum class HistoryColumns { Stock, MarketIndex };
HistoryColumns HistoryColumnsOf(const StockEntry& stock);

// The price texts (high, low, close) of each output; "whole" is PriceDigits::Whole.
//   screen:  3 decimals, right-aligned in 8, at most 8 characters; whole: the digits before
//            the point right-aligned in 8.
//   file:    2 decimals, no padding, at most 8 characters; whole: without the point and the
//            decimals.
//   printer: 2 decimals, right-aligned in 8, at most 8 characters; whole: the point and the
//            decimals removed and blanks added at the end up to 8, so the digits keep their
//            column.
std::string screenPrice(double value, PriceDigits digits);
std::string filePrice(double value, PriceDigits digits);
std::string printerPrice(double value, PriceDigits digits);
// Volumes: right-aligned in 10 on screen and paper, unpadded in the file; at most 10
// characters.
std::string screenVolume(std::int32_t volume);
std::string fileVolume(std::int32_t volume);

// One record's line in each output.
std::string historyScreenLine(const PriceRecord& r, HistoryColumns columns, PriceDigits digits);
std::string historyFileLine(const PriceRecord& r, HistoryColumns columns, PriceDigits digits);
// historyFileLine appended to `out`, for writing many lines into one buffer.
void appendHistoryFileLine(std::string& out, const PriceFields& r, HistoryColumns columns,
                           PriceDigits digits);
std::string historyPrinterLine(const PriceRecord& r, HistoryColumns columns, PriceDigits digits);

// The column header of the screen list.
std::string historyScreenHeader(HistoryColumns columns);

// The name of the history file: the ticker without any blank, then ".HST"; "MKTINDEX.HST" for
// the market index.
std::string historyFileName(const StockEntry& stock);
// Every line of the history file, in order, without line ends: title, underline, empty line,
// column names, then one line per record.
std::vector<std::string> historyFileLines(const StockEntry& stock,
                                          const std::vector<PriceRecord>& records,
                                          PriceDigits digits);

// Records on one printed page of the history.
inline constexpr int kHistoryLinesPerPage = 45;
// The line that stands for a form feed in a printed report: the printer channel ends it with
// CR LF like every line, which makes the form feed, CR LF of a page end.
inline constexpr std::string_view kFormFeedLine = "\f";

// The six header lines of a printed history page (PrintHistoryHeader).
std::vector<std::string> PrintHistoryHeader(const StockEntry& stock);
// The printed history, every page: header, 45 record lines (the last page filled up with
// empty lines), three empty lines, "Page N of M", form feed. No page for no records.
std::vector<std::string> printedHistory(const StockEntry& stock,
                                        const std::vector<PriceRecord>& records,
                                        PriceDigits digits);

// The bounds of the screen list: each empty, or a date in the ten-character form.
struct HistoryRange {
    std::string RangeFrom;
    std::string RangeTo;
};

// Year, month and day taken from a date text by position (characters 1-2 and 4-5 day and
// month in `order`, 7-10 the year); a missing or non-numeric part is 0.
struct DateKey {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const DateKey&) const = default;
};
DateKey dateKeyOf(std::string_view text, DateOrder order);
// The in-range test of the screen list: not before RangeFrom and not after RangeTo. An empty
// RangeFrom sets no lower bound; an empty RangeTo lets no dated record through.
bool inHistoryRange(std::string_view dateText, const HistoryRange& range, DateOrder order);
// The same test with the bounds read once, for testing many records. Most records share their
// month and year with the one before: for those only the day is read again.
class HistoryBounds {
  public:
    HistoryBounds(const HistoryRange& range, DateOrder order);
    bool contain(std::string_view dateText) const {
        const DateKey date = keyOf(dateText);
        return date >= from_ && date <= to_;
    }

  private:
    // The key, in line where the text is in the month and year of the one before.
    DateKey keyOf(std::string_view text) const {
        if (text.size() >= 10 && haveLast_) {
            const bool monthFirst = order_ == DateOrder::MonthFirst;
            // The characters of the month and the year: 4-10 with the day first, 1-3 and 6-10
            // with the month first.
            const bool sameMonth = monthFirst ? std::memcmp(text.data(), last_, 3) == 0 &&
                                                    std::memcmp(text.data() + 5, last_ + 5, 5) == 0
                                              : std::memcmp(text.data() + 3, last_ + 3, 7) == 0;
            if (sameMonth) {
                // The day as dateKeyOf reads it: 0 unless both characters are digits.
                const std::size_t dayAt = monthFirst ? 3 : 0;
                const unsigned tens = static_cast<unsigned char>(text[dayAt]) - '0';
                const unsigned ones = static_cast<unsigned char>(text[dayAt + 1]) - '0';
                DateKey key = lastKey_;
                key.day = tens <= 9 && ones <= 9 ? static_cast<int>(tens * 10 + ones) : 0;
                return key;
            }
        }
        return keyAfresh(text);
    }
    DateKey keyAfresh(std::string_view text) const;

    DateKey from_, to_;
    DateOrder order_;
    // The last whole ten-character text tested and its key (a cache, hence mutable).
    mutable char last_[10] = {};
    mutable DateKey lastKey_;
    mutable bool haveLast_ = false;
};

}  // namespace vantrel
