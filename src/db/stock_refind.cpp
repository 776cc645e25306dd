// RefindStock: one read of the whole index.
#include "db/stock_refind.h"

#include <span>
#include <vector>

#include "db/database.h"
#include "db/safe_replace.h"
#include "db/text_field.h"

namespace vantrel {

std::optional<FoundStock> RefindStock(const std::string& ticker) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(IndexFilePath(), StockEntry::Size, bytes)) return {};
    const std::string wanted = padBlanks(ticker, StockEntry::TickerCapacity);
    for (std::size_t at = 0; at + StockEntry::Size <= bytes.size(); at += StockEntry::Size) {
        const auto entry = StockEntry::decode(
            std::span<const std::uint8_t, StockEntry::Size>(bytes.data() + at, StockEntry::Size));
        if (padBlanks(entry.Ticker, StockEntry::TickerCapacity) == wanted) {
            return FoundStock{static_cast<std::int64_t>(at / StockEntry::Size), entry};
        }
    }
    return {};
}

}  // namespace vantrel
