// Access to the records of the data files in blocks: one record of a block of encoded records,
// all of them decoded, and a price file read whole. The price record's fields are read in place
// by PriceRecord::dateSerialAt, closeAt and volumeAt (db/price_record.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "db/price_record.h"
#include "db/stock_entry.h"
#include "platform/lookup.h"

namespace vantrel {

// The whole records a block of encoded records holds; bytes after the last whole record are no
// record.
template <typename Record>
std::size_t recordCount(std::span<const std::uint8_t> block) {
    return block.size() / Record::Size;
}

// Record `i` of a block of encoded records, in place.
template <typename Record>
std::span<const std::uint8_t, Record::Size> recordAt(std::span<const std::uint8_t> block,
                                                     std::size_t i) {
    return block.subspan(i * Record::Size).template first<Record::Size>();
}

// Every whole record of the block, decoded, in the block's order.
template <typename Record>
std::vector<Record> decodeAll(std::span<const std::uint8_t> block) {
    std::vector<Record> records;
    const std::size_t count = recordCount<Record>(block);
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(Record::decode(recordAt<Record>(block, i)));
    return records;
}

// Every whole record of a price file in one read into `buffer`, which the caller keeps between
// files (it grows and is never shrunk).
struct PriceBlockRead {
    std::span<const std::uint8_t> records;  // in the file's order, inside `buffer`
    bool whole = false;  // all the records the file held when it was opened were read
    int code = 0;        // the file code of a failed open or read (records empty)
};
PriceBlockRead readPriceBlock(const std::string& path, std::vector<std::uint8_t>& buffer);

// The entries of a stock list, as a reader reads it (readWholeRecords: a record cut short at
// the end is left out); the failed read when it cannot be read.
platform::Lookup<std::vector<StockEntry>> readStockEntries(const std::string& indexPath);

struct PriceRecordsRead {
    // The whole records (a record cut short at the end is no record), in date order: a file
    // that another program has not yet put back in order reads as it will be.
    std::vector<PriceRecord> records;
    int code = 0;  // the file code of a failed open or read (records empty)
};

// Every record of a price file, read in one block (readPriceBlock) and decoded.
PriceRecordsRead readPriceRecords(const std::string& path);

}  // namespace vantrel
