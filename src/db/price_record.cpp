// Byte layout of PriceRecord.
#include "db/price_record.h"

#include <algorithm>

#include "db/real6.h"
#include "db/text_field.h"

namespace vantrel {
namespace {
constexpr std::size_t kDateText = PriceRecord::kDateTextAt;
constexpr std::size_t kDateSerial = PriceRecord::kDateSerialAt;
constexpr std::size_t kHigh = PriceRecord::kHighAt;
constexpr std::size_t kLow = PriceRecord::kLowAt;
constexpr std::size_t kClose = PriceRecord::kCloseAt;
constexpr std::size_t kVolume = PriceRecord::kVolumeAt;

void putReal6(std::span<std::uint8_t> b, std::size_t offset, double value) {
    Real6Bytes r = encodeReal6(value);
    std::copy(r.begin(), r.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

// A decoded copy need not equal the record encoded: 0.1 has no exact Real6, so it comes back
// slightly changed.
PriceRecord::Bytes PriceRecord::encode() const {
    Bytes b{};
    encodeTextField(std::span(b).subspan(kDateText, DateTextCapacity + 1), DateTextCapacity,
                    DateText);
    putReal6(b, kDateSerial, DateSerial);
    putReal6(b, kHigh, High);
    putReal6(b, kLow, Low);
    putReal6(b, kClose, Close);
    writeLong(b, kVolume, Volume);
    return b;
}

PriceRecord PriceRecord::decode(std::span<const std::uint8_t, Size> bytes) {
    const PriceFields f = PriceFields::read(bytes);
    return PriceRecord{std::string(f.DateText), f.DateSerial, f.High, f.Low, f.Close, f.Volume};
}

}  // namespace vantrel
