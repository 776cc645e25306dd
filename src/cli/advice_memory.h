// The advice `advice --changed` printed the last time, kept in the data folder so that the
// next run tells only what differs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/advice_table.h"

namespace vantrel::cli {

// A text file in the data folder: a first line naming it, then one line per stock, its
// ticker (control characters as \xHH), a tab and its advice ("HOLD", "CONS BUY", ...).
inline constexpr std::string_view AdviceMemoryFileName = "advice.mem";
inline constexpr std::string_view AdviceMemoryHeader = "# vantrel advice memory 1";

// Ticker to advice text, as remembered.
using AdviceMemory = std::map<std::string, std::string>;

// The memory in `text`; lines that are not of its shape are left out (their stocks count as
// new). Text without the header line is no memory at all.
AdviceMemory ParseAdviceMemory(std::string_view text);
// The file's content for `table`.
std::string AdviceMemoryText(const AdviceTable& table);

struct AdviceChange {
    AdviceEntry entry;
    std::optional<std::string> previous;  // none: the stock is new since the last run
};

// The rows of `table` whose advice differs from `memory`, or that it does not hold, in the
// order of the table.
std::vector<AdviceChange> ChangedAdvice(const AdviceTable& table, const AdviceMemory& memory);

// The advice text without its filling blanks ("HOLD", "CONS BUY").
std::string AdviceWord(AdviceCode code);

}  // namespace vantrel::cli
