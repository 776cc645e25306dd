// Finding and putting one day's prices, each one read of the whole file.
#include "db/price_day.h"

#include <span>
#include <vector>

#include "db/real6.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

platform::IoResult readRecords(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (platform::fileKind(path) == platform::FileKind::Missing) return platform::ioSucceeded(path);
    return readRepairedFile(path, PriceRecord::Size, bytes);
}

}  // namespace

platform::Lookup<PriceRecord> FindPriceDay(const std::string& path, double serial) {
    // Read as the reports read: without the lock nothing may be repaired, so a record cut short
    // at the end is only left out.
    std::vector<std::uint8_t> bytes;
    if (platform::fileKind(path) != platform::FileKind::Missing) {
        platform::IoResult read = readWholeRecords(path, PriceRecord::Size, bytes);
        if (!read) return platform::Lookup<PriceRecord>::failed(std::move(read));
    }
    const double key = roundToReal6(serial);
    for (std::size_t i = 0; i < recordCount<PriceRecord>(bytes); ++i) {
        if (PriceRecord::dateSerialAt(bytes, i) == key) {
            return PriceRecord::decode(recordAt<PriceRecord>(bytes, i));
        }
    }
    return platform::Lookup<PriceRecord>::none();
}

platform::IoResult PutPriceDay(const std::string& path, const PriceRecord& record) {
    std::vector<std::uint8_t> bytes;
    if (platform::IoResult read = readRecords(path, bytes); !read) return read;
    const double key = roundToReal6(record.DateSerial);
    const std::size_t count = bytes.size() / PriceRecord::Size;
    std::vector<std::uint8_t> out;
    out.reserve(bytes.size() + PriceRecord::Size);
    const PriceRecord::Bytes encoded = record.encode();
    bool placed = false;
    for (std::size_t i = 0; i < count; ++i) {
        const double serial = PriceRecord::dateSerialAt(bytes, i);
        const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(i * PriceRecord::Size);
        if (serial == key) {
            if (!placed) out.insert(out.end(), encoded.begin(), encoded.end());
            placed = true;
            continue;
        }
        out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(PriceRecord::Size));
    }
    if (!placed) {
        // Not on file: after the last record not later than it, as a price entry goes.
        std::size_t place = 0;
        const std::size_t kept = out.size() / PriceRecord::Size;
        for (std::size_t i = kept; i-- > 0;) {
            if (PriceRecord::dateSerialAt(out, i) <= key) {
                place = i + 1;
                break;
            }
        }
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(place * PriceRecord::Size),
                   encoded.begin(), encoded.end());
    }
    return replaceFileContents(path, out);
}

}  // namespace vantrel
