// The split adjustment: one pass over the records, one safe rewrite, one journal line.
#include "db/split_adjustment.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "db/database.h"
#include "db/dates.h"
#include "db/price_record.h"
#include "db/real6.h"
#include "db/safe_replace.h"
#include "db/splits_journal.h"
#include "db/text_field.h"
#include "platform/clock.h"
#include "platform/file_replace.h"

namespace vantrel {
namespace {

std::optional<std::int32_t> shares(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    if (value < 1 || value > MaxSplitShares) return {};
    return value;
}

}  // namespace

std::optional<SplitRatio> ParseSplitRatio(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {};
    const auto newShares = shares(text.substr(0, colon));
    const auto oldShares = shares(text.substr(colon + 1));
    if (!newShares || !oldShares || *newShares == *oldShares) return {};
    return SplitRatio{*newShares, *oldShares};
}

std::string SplitRatioText(SplitRatio ratio) {
    return std::to_string(ratio.newShares) + ":" + std::to_string(ratio.oldShares);
}

SplitPlan PlanSplit(std::span<const std::uint8_t> records, double splitSerial, SplitRatio ratio) {
    SplitPlan plan;
    plan.bytes.assign(records.begin(), records.end());
    const double key = roundToReal6(splitSerial);
    const auto adjustPrice = [&](double price) {
        return roundToReal6(price * ratio.oldShares / ratio.newShares);
    };
    for (std::size_t at = 0; at + PriceRecord::Size <= plan.bytes.size(); at += PriceRecord::Size) {
        std::span<std::uint8_t, PriceRecord::Size> one(plan.bytes.data() + at, PriceRecord::Size);
        PriceRecord r = PriceRecord::decode(one);
        if (!(r.DateSerial < key)) continue;
        const long double volume =
            std::round(static_cast<long double>(r.Volume) * ratio.newShares / ratio.oldShares);
        if (volume > std::numeric_limits<std::int32_t>::max() ||
            volume < std::numeric_limits<std::int32_t>::min()) {
            plan.refusal = "The volume of " + r.DateText + " (" + std::to_string(r.Volume) +
                           ") would not fit\rits field after the split - nothing was changed.";
            plan.bytes.assign(records.begin(), records.end());
            plan.changed = 0;
            plan.lastCloseBefore.reset();
            plan.lastCloseAfter.reset();
            return plan;
        }
        plan.lastCloseBefore = r.Close;
        r.High = adjustPrice(r.High);
        r.Low = adjustPrice(r.Low);
        r.Close = adjustPrice(r.Close);
        r.Volume = static_cast<std::int32_t>(volume);
        plan.lastCloseAfter = r.Close;
        const PriceRecord::Bytes encoded = r.encode();
        std::copy(encoded.begin(), encoded.end(), one.begin());
        ++plan.changed;
    }
    return plan;
}

platform::IoResult AdjustForSplit(ProgramState& state, const platform::CalendarDate& today,
                                  const std::string& ticker, double splitSerial, SplitRatio ratio,
                                  WriteMode mode, SplitPlan& plan) {
    const std::string path = PriceFileNameFor(state, ticker);
    std::vector<std::uint8_t> bytes;
    if (platform::fileKind(path) != platform::FileKind::Missing) {
        if (platform::IoResult read = readRepairedFile(path, PriceRecord::Size, bytes); !read) {
            plan = SplitPlan{};
            return read;
        }
    }
    plan = PlanSplit(bytes, splitSerial, ratio);
    if (mode == WriteMode::DryRun || !plan.refusal.empty() || plan.changed == 0) {
        return platform::ioSucceeded(path);
    }
    if (platform::IoResult written = replaceFileContents(path, plan.bytes); !written)
        return written;
    return AppendSplitJournal(
        state, {MakeDateSerial(today.year, today.month, today.day), trimTrailingBlanks(ticker),
                splitSerial, ratio, plan.changed});
}

}  // namespace vantrel
