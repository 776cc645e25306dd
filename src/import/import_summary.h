// What the imports tell the user at the end: the closing text with its counts, the lines of
// the skipped-lines list, and the text of a file error that stopped an import.
#pragma once

#include <cstddef>
#include <string>

#include "import/quote_import.h"

namespace vantrel {

inline constexpr const char* ImportDoneText = "New price(s) successfully added.";
inline constexpr const char* UnableToOpenText = "Unable to open file!";
inline constexpr const char* SkippedListHeader = "  Line Reason          Text";

// ImportDoneText, then the records added (to `stockName` when one stock received them all),
// the lines skipped by reason, and the tickers not in the stock list; carriage returns between.
std::string ImportSummaryText(const ImportResult& result, const std::string& stockName = {});
// True when the closing text names every ticker not in the stock list (it names six at most).
bool NamesEveryUnlistedTicker(const ImportResult& result);
inline constexpr const char* UnlistedTickersHeader = "Ticker     Lines";
// Line `index` (from 1) of the list of the tickers not in the stock list: the ticker and the
// number of lines that went to its price file; "" beyond the list.
std::string UnlistedTickerItem(const ImportResult& result, std::size_t index);
// The I/O error text of the code, the file it concerned, and the records added before it.
std::string ImportFailureText(const ImportResult& result);
// Line `index` (from 1) of the skipped-lines list: line number, reason, the line's text; ""
// beyond the list.
std::string SkippedLineItem(const ImportResult& result, std::size_t index);

}  // namespace vantrel
