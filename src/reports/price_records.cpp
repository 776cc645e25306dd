// Reading a price file whole.
#include "reports/price_records.h"

#include "db/price_order.h"
#include "platform/record_blocks.h"

namespace vantrel {

PriceRecordsRead readPriceRecords(const std::string& path) {
    PriceRecordsRead out;
    platform::RecordBlockReader file(path, PriceRecord::Size);
    std::vector<std::uint8_t> bytes;
    const std::size_t count =
        file.code() == 0 ? file.read(0, static_cast<std::size_t>(file.records()), bytes) : 0;
    out.code = file.code();
    if (out.code != 0) return out;
    out.records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.records.push_back(PriceRecord::decode(std::span<const std::uint8_t, PriceRecord::Size>(
            bytes.data() + i * PriceRecord::Size, PriceRecord::Size)));
    PutInDateOrder(out.records);
    return out;
}

}  // namespace vantrel
