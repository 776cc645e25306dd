// The buy/sell analysis over every stock of the index: one row of name, ticker and advice
// per stock, the list line of a row, and the printed report. Usable without the toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/stock_entry.h"
#include "reports/trend_advice.h"

namespace vantrel {

struct AdviceEntry {
    std::string Name;    // 30 characters, blank-filled as in the index
    std::string Ticker;  // 6 characters, blank-filled
    AdviceCode Advice = '#';
};

// Row i - 1 belongs to index record i (the market index, record 0, is not analysed).
using AdviceTable = std::vector<AdviceEntry>;

// The nine-character text of an advice code ("HOLD     ", "CONS BUY ", ...).
std::string_view AdviceText(AdviceCode code);

// The list line of a row: name, five blanks, ticker, five blanks, advice text (55
// characters), under kAdviceListHeader.
std::string AdviceLine(const AdviceEntry& entry);
inline constexpr const char* kAdviceListHeader =
    "Stock Name                         Ticker     Advice";

// Told before stock `number` (1 .. count) is analysed.
using AdviceProgress = std::function<void(std::size_t number, std::size_t count)>;

// Analyses every stock of `stocks` (the index records 1 .. N, in order) from its price file
// in `dataPath`: 'H' for a price file that is missing, damaged (not whole records, not a
// regular file) or too short, and for a ticker that would name a file outside the folder.
// The files are read in large blocks, several at once on up to `threads` threads (1: one at
// a time); progress is told in order, 1 to N, on the calling thread, and every file is closed
// before the answer.
AdviceTable analyseStocks(const std::string& dataPath, const std::vector<StockEntry>& stocks,
                          const AdviceProgress& progress, unsigned threads = 0);

// Stock lines on one printed page of the analysis.
inline constexpr int kAdviceLinesPerPage = 47;
// The seven header lines of printed page `page` (PrintAdviceHeader).
std::vector<std::string> PrintAdviceHeader(int page);
// The printed report: pages of a header and at most 47 stock lines, each page ended by a
// form feed line ("\f"); a page is begun after every 47th line, so a multiple of 47 stocks
// ends with a page of only the header.
std::vector<std::string> printedAdviceReport(const AdviceTable& table);

}  // namespace vantrel
