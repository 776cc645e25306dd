// The two deletions, each one read of the whole file and one safe rewrite.
#include "db/record_deletion.h"

#include <span>
#include <vector>

#include "db/database.h"
#include "db/price_record.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/stock_entry.h"
#include "platform/io_result.h"

namespace vantrel {

bool DeleteIndexRecord(ProgramState& state, std::int64_t record) {
    std::vector<std::uint8_t> bytes;
    if (!RepairCutRecord(IndexFilePath(state), StockEntry::Size) ||
        !readWholeFile(IndexFilePath(state), StockEntry::Size, bytes)) {
        return false;
    }
    const auto count = static_cast<std::int64_t>(bytes.size() / StockEntry::Size);
    if (record < 0 || record >= count) {
        platform::failIo(platform::io::SeekBeyondEnd);
        return false;
    }
    auto from = bytes.begin() +
                static_cast<std::ptrdiff_t>(record) * static_cast<std::ptrdiff_t>(StockEntry::Size);
    bytes.erase(from, from + static_cast<std::ptrdiff_t>(StockEntry::Size));
    return replaceFileContents(IndexFilePath(state), bytes);
}

bool DeletePricesOfDate(const std::string& path, const std::string& dateText) {
    std::vector<std::uint8_t> bytes;
    if (!RepairCutRecord(path, PriceRecord::Size) ||
        !readWholeFile(path, PriceRecord::Size, bytes)) {
        return false;
    }
    std::vector<std::uint8_t> kept;
    kept.reserve(bytes.size());
    for (std::size_t i = 0; i < recordCount<PriceRecord>(bytes); ++i) {
        const auto one = recordAt<PriceRecord>(bytes, i);
        // Only the date text decides; the record is copied byte for byte.
        if (PriceFields::read(one).DateText == dateText) continue;
        kept.insert(kept.end(), one.begin(), one.end());
    }
    return replaceFileContents(path, kept);
}

}  // namespace vantrel
