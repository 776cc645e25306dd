// Byte layout of StockEntry.
#include "db/stock_entry.h"

#include "db/text_field.h"

namespace vantrel {
namespace {
constexpr std::size_t kName = 0;
// The name's length byte and 30 characters fill bytes 0 to 30; the ticker's 1 + 6 bytes from 31
// complete the 38.
constexpr std::size_t kTicker = 31;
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

// The blanks of a padded entry are kept: "BHM" comes back as "BHM   ", which is unequal to "BHM"
// until trimmed.
StockEntry StockEntry::decode(std::span<const std::uint8_t, Size> bytes) {
    StockEntry e;
    e.Name = decodeTextField(bytes.subspan(kName, NameCapacity + 1), NameCapacity);
    e.Ticker = decodeTextField(bytes.subspan(kTicker, TickerCapacity + 1), TickerCapacity);
    return e;
}

}  // namespace vantrel
