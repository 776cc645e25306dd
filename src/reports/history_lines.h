// The lines of the stock history's screen list, read from the price file as they are needed:
// the first page can be shown after one block of records, and a file of 32 000 records is
// never held whole. Line n is the n-th record (in file order) that passes the in-range test.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "db/price_record.h"
#include "platform/record_blocks.h"
#include "reports/history_format.h"

namespace vantrel {

class HistoryLines {
  public:
    // Records examined per step of the scan.
    static constexpr std::size_t kBlockRecords = 2048;

    HistoryLines(const std::string& pricePath, HistoryRange range, DateOrder order,
                 HistoryColumns columns, PriceDigits digits);

    // The error code of opening or reading the file (0 when all went well).
    int code() const { return reader_.code(); }
    // The records of the file (whole records only).
    std::int64_t records() const { return reader_.records(); }

    // The lines found so far, and whether the whole file has been looked at.
    std::size_t known() const { return lines_.size(); }
    bool complete() const { return scanned_ >= reader_.records() || reader_.code() != 0; }
    // Looks at one more block of records.
    void scanBlock();
    // Scans until at least `count` lines are known or the file has been looked at.
    void scanTo(std::size_t count);
    void scanAll() { scanTo(std::numeric_limits<std::size_t>::max()); }

    // The text of line `index` (0-based, below known()).
    std::string line(std::size_t index);

  private:
    // The record `number` decoded, read with its neighbours into the cache when needed.
    PriceRecord record(std::int64_t number);

    platform::RecordBlockReader reader_;
    HistoryRange range_;
    DateOrder order_;
    HistoryColumns columns_;
    PriceDigits digits_;
    std::int64_t scanned_ = 0;
    std::vector<std::uint32_t> lines_;  // record numbers of the lines found
    std::vector<std::uint8_t> block_;
    std::int64_t cacheFirst_ = -1;
    std::size_t cacheCount_ = 0;
    std::vector<std::uint8_t> cache_;
};

}  // namespace vantrel
