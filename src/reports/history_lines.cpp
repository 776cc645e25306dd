// The screen list's lines, scanned block by block.
#include "reports/history_lines.h"

#include <algorithm>
#include <span>

#include "db/record_io.h"
#include "db/text_field.h"

namespace vantrel {

HistoryLines::HistoryLines(const std::string& pricePath, HistoryRange range, DateOrder order,
                           HistoryColumns columns, PriceDigits digits)
    : reader_(pricePath, PriceRecord::Size),
      range_(std::move(range)),
      order_(order),
      columns_(columns),
      digits_(digits) {}

void HistoryLines::scanBlock() {
    if (complete()) return;
    const std::size_t got = reader_.read(scanned_, kBlockRecords, block_);
    if (got == 0) {
        scanned_ = reader_.records();  // cut shorter meanwhile, or a read error: stop here
        return;
    }
    for (std::size_t i = 0; i < got; ++i) {
        // Only the date text decides, so only it is decoded here.
        std::span<const std::uint8_t> field(block_.data() + i * PriceRecord::Size,
                                            PriceRecord::DateTextCapacity + 1);
        const std::string date = decodeTextField(field, PriceRecord::DateTextCapacity);
        if (inHistoryRange(date, range_, order_))
            lines_.push_back(static_cast<std::uint32_t>(scanned_ + static_cast<std::int64_t>(i)));
    }
    scanned_ += static_cast<std::int64_t>(got);
}

// Ends because each scanBlock call either moves scanned_ on or sets it to the end of the file.
void HistoryLines::scanTo(std::size_t count) {
    while (lines_.size() < count && !complete()) scanBlock();
}

PriceRecord HistoryLines::record(std::int64_t number) {
    if (cacheFirst_ < 0 || number < cacheFirst_ ||
        number >= cacheFirst_ + static_cast<std::int64_t>(cacheCount_)) {
        // A block around the record, so that scrolling either way reads rarely.
        constexpr std::int64_t kHalf = 256;
        cacheFirst_ = std::max<std::int64_t>(0, number - kHalf);
        cacheCount_ = reader_.read(cacheFirst_, 2 * kHalf, cache_);
        if (number >= cacheFirst_ + static_cast<std::int64_t>(cacheCount_)) {
            cacheFirst_ = -1;
            return {};
        }
    }
    return PriceRecord::decode(
        recordAt<PriceRecord>(cache_, static_cast<std::size_t>(number - cacheFirst_)));
}

std::string HistoryLines::line(std::size_t index) {
    if (index >= lines_.size()) return {};
    return historyScreenLine(record(lines_[index]), columns_, digits_);
}

}  // namespace vantrel
