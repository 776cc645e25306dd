// Byte layout of StockEntry.
#include "db/stock_entry.h"

#include <algorithm>

#include "db/text_field.h"

namespace vantrel {
namespace {
constexpr std::size_t kName = 0;
constexpr std::size_t kTicker = 31;

// A field's text as decodeTextField reads it; `asEncoded` is cleared unless encodeTextField
// would write the field's bytes so.
std::string_view fieldView(std::span<const std::uint8_t> field, std::size_t capacity,
                           bool& asEncoded) {
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    if (field[0] > capacity) asEncoded = false;
    for (std::size_t i = 1 + length; i <= capacity; ++i) {
        if (field[i] != 0) asEncoded = false;
    }
    return {reinterpret_cast<const char*>(field.data() + 1), length};
}

}  // namespace

StockEntry StockEntry::padded(std::string_view name, std::string_view ticker) {
    return {padBlanks(name, NameCapacity), padBlanks(ticker, TickerCapacity)};
}

StockEntry::Bytes StockEntry::encode() const {
    Bytes b{};
    encodeTextField(std::span(b).subspan(kName, NameCapacity + 1), NameCapacity, Name);
    encodeTextField(std::span(b).subspan(kTicker, TickerCapacity + 1), TickerCapacity, Ticker);
    return b;
}

StockEntry::View StockEntry::view(std::span<const std::uint8_t, Size> bytes) {
    View v;
    v.AsEncoded = true;
    v.Name = fieldView(bytes.subspan(kName, NameCapacity + 1), NameCapacity, v.AsEncoded);
    v.Ticker = fieldView(bytes.subspan(kTicker, TickerCapacity + 1), TickerCapacity, v.AsEncoded);
    return v;
}

// The blanks of a padded entry are kept: "BHM" comes back as "BHM   ", which is unequal to "BHM"
// until trimmed.
StockEntry StockEntry::decode(std::span<const std::uint8_t, Size> bytes) {
    StockEntry e;
    e.Name = decodeTextField(bytes.subspan(kName, NameCapacity + 1), NameCapacity);
    e.Ticker = decodeTextField(bytes.subspan(kTicker, TickerCapacity + 1), TickerCapacity);
    return e;
}

}  // namespace vantrel
