// StockEntry: one record of stock.idx (38 bytes), a stock's name and ticker code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// Whether the market index (record 0 of stock.idx) is one of the stocks a user may choose: in a
// pick list, or as a ticker on the command line.
enum class MarketIndexChoice { Offered, LeftOut };

struct StockEntry {
    static constexpr std::size_t Size = 38;
    static constexpr std::size_t NameCapacity = 30;
    static constexpr std::size_t TickerCapacity = 6;
    using Bytes = std::array<std::uint8_t, Size>;

    std::string Name;    // offset 0, text of 30, stored blank-filled to 30
    std::string Ticker;  // offset 31, text of 6, stored blank-filled to 6

    // An entry with both texts filled with blanks to their full length, as every entry is
    // stored.
    static StockEntry padded(std::string_view name, std::string_view ticker);

    // Stores the texts as they stand (cut to their capacity).
    Bytes encode() const;
    static StockEntry decode(std::span<const std::uint8_t, Size> bytes);

    // The texts of a stored entry as decode reads them, without a copy (views into `bytes`),
    // and whether the bytes are the ones encode writes for them (the unused bytes zero).
    struct View {
        std::string_view Name;
        std::string_view Ticker;
        bool AsEncoded = false;
    };
    static View view(std::span<const std::uint8_t, Size> bytes);

    bool operator==(const StockEntry&) const = default;
};

}  // namespace vantrel
