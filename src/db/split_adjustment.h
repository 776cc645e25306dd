// Adjusting a stock's price history for a split: every record dated before the split day gets
// its prices divided by the ratio and its volume multiplied by it, so that the history before
// the split reads in the shares of after it. The price file is replaced whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/program_state.h"
#include "db/write_mode.h"
#include "platform/clock.h"
#include "platform/io_result.h"

namespace vantrel {

// NEW:OLD shares, "2:1" for two new shares for one old: prices before the split are divided by
// 2, volumes multiplied by 2. Both sides are whole numbers from 1 to MaxSplitShares.
struct SplitRatio {
    std::int32_t newShares = 1;
    std::int32_t oldShares = 1;
    bool operator==(const SplitRatio&) const = default;
};

inline constexpr std::int32_t MaxSplitShares = 1000;

// "2:1", "3:2", "1:10" (blanks around the numbers allowed); nothing for any other text, a side
// out of range, or two equal sides (a split that changes nothing).
std::optional<SplitRatio> ParseSplitRatio(std::string_view text);
// "2:1".
std::string SplitRatioText(SplitRatio ratio);
// The ratio that undoes `ratio` ("1:2" for "2:1").
inline SplitRatio InverseRatio(SplitRatio ratio) {
    return {ratio.oldShares, ratio.newShares};
}

// What an adjustment does to one price file.
struct SplitPlan {
    std::vector<std::uint8_t> bytes;  // the adjusted file, every record in its place
    std::int64_t changed = 0;         // the records dated before the split day
    // The close of the last record before the split day, as stored now and after the
    // adjustment; nothing when no record comes before it.
    std::optional<double> lastCloseBefore;
    std::optional<double> lastCloseAfter;
    // Why the adjustment is refused (a volume that would no longer fit its field), naming the
    // record; empty when it can be made.
    std::string refusal;
};

// The adjustment of the encoded records of a price file for a split on the day `splitSerial`.
// Prices are the nearest stored values of the divided ones, volumes the nearest whole numbers.
SplitPlan PlanSplit(std::span<const std::uint8_t> records, double splitSerial, SplitRatio ratio);

// Reads the price file of `ticker` (a record cut short by a crash taken back first) and plans
// the adjustment; unless `mode` is a dry run, or the plan is refused or changes nothing, makes it
// the file's content through the safe rewrite and appends its line to the splits journal, dated
// `today`. The caller holds the writers' lock. The failed step's result: the price file is then
// as it was, or adjusted with its journal line missing when only the append failed.
[[nodiscard]] platform::IoResult AdjustForSplit(ProgramState& state,
                                                const platform::CalendarDate& today,
                                                const std::string& ticker, double splitSerial,
                                                SplitRatio ratio, WriteMode mode, SplitPlan& plan);

}  // namespace vantrel
