// Finding picked entries again under the lock.
#include "db/picked_again.h"

#include <span>
#include <vector>

#include "db/database.h"
#include "db/price_record.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/stock_entry.h"
#include "db/text_field.h"

namespace vantrel {

std::optional<FoundStock> FindStock(ProgramState& state, std::string_view ticker) {
    const std::optional<std::vector<StockEntry>> entries = readStockEntries(IndexFilePath(state));
    if (!entries) return std::nullopt;
    const std::string wanted = trimTrailingBlanks(std::string(ticker));
    for (std::size_t i = 0; i < entries->size(); ++i) {
        if (trimTrailingBlanks((*entries)[i].Ticker) == wanted) {
            return FoundStock{static_cast<std::int64_t>(i), (*entries)[i]};
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> FindStockRecord(ProgramState& state, std::string_view ticker) {
    if (auto found = FindStock(state, ticker)) return found->Record;
    return std::nullopt;
}

bool PriceFileHoldsDate(const std::string& path, const std::string& dateText) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeRecords(path, PriceRecord::Size, bytes)) return false;
    for (std::size_t i = 0; i < recordCount<PriceRecord>(bytes); ++i) {
        if (PriceFields::read(recordAt<PriceRecord>(bytes, i)).DateText == dateText) return true;
    }
    return false;
}

}  // namespace vantrel
