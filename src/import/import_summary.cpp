// The closing texts of the imports.
#include "import/import_summary.h"

#include <cstdio>

#include "db/io_error.h"

namespace vantrel {
namespace {

constexpr std::size_t kTickersShown = 6;
constexpr std::size_t kItemWidth = 56;  // the list line, cut so that its box fits 80 columns

std::string plural(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string ImportSummaryText(const ImportResult& r, const std::string& stockName) {
    std::string text = std::string(ImportDoneText) + "\r\r";
    text += plural(r.added, "record added", "records added");
    if (!stockName.empty() && r.added > 0) text += " to " + stockName;
    text += "\r";
    if (const std::int64_t skipped = r.skippedTotal(); skipped > 0) {
        text += plural(skipped, "line skipped:", "lines skipped:") + "\r";
        for (std::size_t i = 0; i < SkipReasonCount; ++i) {
            if (r.skipped[i] == 0) continue;
            text += "  " + std::to_string(r.skipped[i]) + " " +
                    std::string(SkipReasonText(static_cast<SkipReason>(i))) + "\r";
        }
    }
    if (!r.tickersNotInList.empty()) {
        text += plural(static_cast<std::int64_t>(r.tickersNotInList.size()),
                       "ticker not in the stock list:", "tickers not in the stock list:") +
                "\r ";
        for (std::size_t i = 0; i < r.tickersNotInList.size() && i < kTickersShown; ++i)
            text += " " + r.tickersNotInList[i].ticker;
        if (r.tickersNotInList.size() > kTickersShown) text += " ...";
        text += "\r";
    }
    return text;
}

bool NamesEveryUnlistedTicker(const ImportResult& r) {
    return r.tickersNotInList.size() <= kTickersShown;
}

std::string UnlistedTickerItem(const ImportResult& r, std::size_t index) {
    if (index < 1 || index > r.tickersNotInList.size()) return {};
    const TickerLines& t = r.tickersNotInList[index - 1];
    char line[40];
    std::snprintf(line, sizeof line, "%-6s %9lld", t.ticker.c_str(),
                  static_cast<long long>(t.lines));
    return line;
}

std::string ImportFailureText(const ImportResult& r) {
    return IOErrorText(r.ioError) + "\r" + r.ioErrorFile + "\r" +
           plural(r.added, "record was", "records were") + " added before it.\r";
}

std::string SkippedLineItem(const ImportResult& r, std::size_t index) {
    // The list counts from 1 and the vector from 0; index 0 is refused before the subtraction
    // could wrap round.
    if (index < 1 || index > r.skippedLines.size()) return {};
    const SkippedLine& s = r.skippedLines[index - 1];
    char head[40];
    // Six columns, a blank and sixteen more put the text at column 23, under "Text" in
    // SkippedListHeader. That leaves 33 of the 56 columns for it.
    std::snprintf(head, sizeof head, "%6lld %-16s", static_cast<long long>(s.lineNumber),
                  std::string(SkipReasonText(s.reason)).c_str());
    std::string text;
    // Control characters such as tabs would upset the columns, so they become blanks. The cast
    // keeps bytes from 128 up, negative where char is signed, from being blanked too.
    for (char c : s.text) text.push_back(static_cast<unsigned char>(c) < 32 ? ' ' : c);
    std::string line = std::string(head) + text;
    if (line.size() > kItemWidth) line.resize(kItemWidth);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line.empty() ? std::string(" ") : line;
}

}  // namespace vantrel
