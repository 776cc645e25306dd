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

platform::IoResult DeleteIndexRecord(ProgramState& state, std::int64_t record) {
    std::vector<std::uint8_t> bytes;
    if (platform::IoResult read = readRepairedFile(IndexFilePath(state), StockEntry::Size, bytes);
        !read)
        return read;
    const auto count = static_cast<std::int64_t>(bytes.size() / StockEntry::Size);
    if (record < 0 || record >= count) {
        return platform::ioFailed(platform::io::SeekBeyondEnd, IndexFilePath(state));
    }
    auto from = bytes.begin() +
                static_cast<std::ptrdiff_t>(record) * static_cast<std::ptrdiff_t>(StockEntry::Size);
    bytes.erase(from, from + static_cast<std::ptrdiff_t>(StockEntry::Size));
    return replaceFileContents(IndexFilePath(state), bytes);
}

platform::IoResult DeletePricesOfDate(const std::string& path, const std::string& dateText) {
    std::vector<std::uint8_t> bytes;
    if (platform::IoResult read = readRepairedFile(path, PriceRecord::Size, bytes); !read)
        return read;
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
