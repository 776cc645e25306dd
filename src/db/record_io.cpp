// Records in blocks, and a price file read whole.
#include "db/record_io.h"

#include "db/price_order.h"
#include "db/safe_replace.h"
#include "platform/record_blocks.h"

namespace vantrel {

platform::Lookup<std::vector<StockEntry>> readStockEntries(const std::string& indexPath) {
    std::vector<std::uint8_t> bytes;
    platform::IoResult read = readWholeRecords(indexPath, StockEntry::Size, bytes);
    if (!read) return platform::Lookup<std::vector<StockEntry>>::failed(std::move(read));
    return decodeAll<StockEntry>(bytes);
}

PriceBlockRead readPriceBlock(const std::string& path, std::vector<std::uint8_t>& buffer) {
    PriceBlockRead out;
    platform::RecordBlockReader file(path, PriceRecord::Size);
    if (file.code() != 0) {
        out.code = file.code();
        return out;
    }
    const auto records = static_cast<std::size_t>(file.records());
    const std::size_t read = file.read(0, records, buffer);
    out.code = file.code();
    if (out.code != 0) return out;
    out.records = std::span<const std::uint8_t>(buffer.data(), read * PriceRecord::Size);
    out.whole = read == records;
    return out;
}

PriceRecordsRead readPriceRecords(const std::string& path) {
    PriceRecordsRead out;
    std::vector<std::uint8_t> bytes;
    const PriceBlockRead read = readPriceBlock(path, bytes);
    out.code = read.code;
    if (out.code != 0) return out;
    out.records = decodeAll<PriceRecord>(read.records);
    PutInDateOrder(out.records);
    return out;
}

}  // namespace vantrel
