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

platform::Lookup<FoundStock> FindStock(ProgramState& state, std::string_view ticker) {
    const auto entries = readStockEntries(IndexFilePath(state));
    if (!entries) return platform::Lookup<FoundStock>::failed(entries.result());
    const std::string wanted = trimTrailingBlanks(std::string(ticker));
    for (std::size_t i = 0; i < entries->size(); ++i) {
        if (trimTrailingBlanks((*entries)[i].Ticker) == wanted) {
            return FoundStock{static_cast<std::int64_t>(i), (*entries)[i]};
        }
    }
    return platform::Lookup<FoundStock>::none();
}

platform::Lookup<std::int64_t> FindStockRecord(ProgramState& state, std::string_view ticker) {
    const auto found = FindStock(state, ticker);
    if (found) return found->Record;
    return platform::Lookup<std::int64_t>::failed(found.result());
}

platform::Lookup<bool> PriceFileHoldsDate(const std::string& path, const std::string& dateText) {
    std::vector<std::uint8_t> bytes;
    platform::IoResult read = readWholeRecords(path, PriceRecord::Size, bytes);
    if (!read) return platform::Lookup<bool>::failed(std::move(read));
    for (std::size_t i = 0; i < recordCount<PriceRecord>(bytes); ++i) {
        if (PriceFields::read(recordAt<PriceRecord>(bytes, i)).DateText == dateText) return true;
    }
    return false;
}

}  // namespace vantrel
