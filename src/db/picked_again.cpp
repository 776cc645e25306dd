// Finding picked entries again under the lock.
#include "db/picked_again.h"

#include <span>
#include <vector>

#include "db/database.h"
#include "db/price_record.h"
#include "db/safe_replace.h"
#include "db/stock_entry.h"
#include "db/text_field.h"

namespace vantrel {

std::optional<std::int64_t> FindStockRecord(std::string_view ticker) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeRecords(IndexFilePath(), StockEntry::Size, bytes)) return std::nullopt;
    const std::string wanted = trimTrailingBlanks(std::string(ticker));
    const std::size_t count = bytes.size() / StockEntry::Size;
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = StockEntry::decode(std::span<const std::uint8_t, StockEntry::Size>(
            bytes.data() + i * StockEntry::Size, StockEntry::Size));
        if (trimTrailingBlanks(entry.Ticker) == wanted) return static_cast<std::int64_t>(i);
    }
    return std::nullopt;
}

bool PriceFileHoldsDate(const std::string& path, const std::string& dateText) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeRecords(path, PriceRecord::Size, bytes)) return false;
    for (std::size_t at = 0; at + PriceRecord::Size <= bytes.size(); at += PriceRecord::Size) {
        const auto record = PriceRecord::decode(
            std::span<const std::uint8_t, PriceRecord::Size>(bytes.data() + at, PriceRecord::Size));
        if (record.DateText == dateText) return true;
    }
    return false;
}

}  // namespace vantrel
