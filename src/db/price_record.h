// PriceRecord: one record of a price file (39 bytes), one day's prices of a stock or the
// market index.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "db/real6.h"
#include "platform/byte_order.h"

namespace vantrel {

// The most records price entry lets a price file hold (imports may add beyond it, and say so).
inline constexpr std::int64_t MaxPriceRecords = 32000;

struct PriceRecord {
    static constexpr std::size_t Size = 39;
    static constexpr std::size_t DateTextCapacity = 10;
    using Bytes = std::array<std::uint8_t, Size>;

    std::string DateText;     // offset 0, text of 10: the date in the DateFormat of its writing
    double DateSerial = 0.0;  // offset 11, Real6: day number, the ordering key
    double High = 0.0;        // offset 17, Real6
    double Low = 0.0;         // offset 23, Real6
    double Close = 0.0;       // offset 29, Real6; the index value in the market-index file
    std::int32_t Volume = 0;  // offset 35, long: shares traded

    // The numbers go to the nearest Real6.
    Bytes encode() const;
    static PriceRecord decode(std::span<const std::uint8_t, Size> bytes);
    // Where the fields lie in the encoded record.
    static constexpr std::size_t kDateTextAt = 0, kDateSerialAt = 11, kHighAt = 17, kLowAt = 23,
                                 kCloseAt = 29, kVolumeAt = 35;

    // Only the DateSerial of an encoded record, for ordering records without decoding them.
    // (Each number is followed by at least the volume's bytes: read with one load.)
    static double decodeDateSerial(std::span<const std::uint8_t, Size> bytes) {
        return decodeReal6Before2More(bytes.data() + kDateSerialAt);
    }
    // Only the Close, or the Volume, of an encoded record.
    static double decodeClose(std::span<const std::uint8_t, Size> bytes) {
        return decodeReal6Before2More(bytes.data() + kCloseAt);
    }
    static std::int32_t decodeVolume(std::span<const std::uint8_t, Size> bytes) {
        return static_cast<std::int32_t>(platform::readLe32(bytes, kVolumeAt));
    }
    // The DateSerial, Close or Volume of record `record` of a block of encoded records, read in
    // place: for the readers that go once through many records.
    static double dateSerialAt(std::span<const std::uint8_t> records, std::size_t record) {
        return decodeDateSerial(records.subspan(record * Size).first<Size>());
    }
    static double closeAt(std::span<const std::uint8_t> records, std::size_t record) {
        return decodeClose(records.subspan(record * Size).first<Size>());
    }
    static std::int32_t volumeAt(std::span<const std::uint8_t> records, std::size_t record) {
        return decodeVolume(records.subspan(record * Size).first<Size>());
    }

    bool operator==(const PriceRecord&) const = default;
};

// The fields of an encoded record read in place, the date text a view into the bytes: for a
// reader that goes once through many records and keeps none of them.
struct PriceFields {
    std::string_view DateText;
    double DateSerial = 0.0, High = 0.0, Low = 0.0, Close = 0.0;
    std::int32_t Volume = 0;

    // In line: a reader of a whole file pays it for every record.
    static PriceFields read(std::span<const std::uint8_t, PriceRecord::Size> bytes) {
        using R = PriceRecord;
        PriceFields f;
        const std::size_t length =
            std::min<std::size_t>(bytes[R::kDateTextAt], R::DateTextCapacity);
        f.DateText = std::string_view(
            reinterpret_cast<const char*>(bytes.data()) + R::kDateTextAt + 1, length);
        // Each number is followed by at least the volume's bytes: read with one load each.
        static_assert(R::kCloseAt + 8 <= R::Size);
        f.DateSerial = decodeReal6Before2More(bytes.data() + R::kDateSerialAt);
        f.High = decodeReal6Before2More(bytes.data() + R::kHighAt);
        f.Low = decodeReal6Before2More(bytes.data() + R::kLowAt);
        f.Close = decodeReal6Before2More(bytes.data() + R::kCloseAt);
        f.Volume = static_cast<std::int32_t>(platform::readLe32(bytes, R::kVolumeAt));
        return f;
    }
    // A record's own fields (its date text viewed where the record holds it).
    static PriceFields of(const PriceRecord& r) {
        return PriceFields{r.DateText, r.DateSerial, r.High, r.Low, r.Close, r.Volume};
    }
};

}  // namespace vantrel
