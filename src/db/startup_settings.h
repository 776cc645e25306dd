// StartupSettings: the one record of startup.dat (98 bytes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vantrel {

struct StartupSettings {
    static constexpr std::size_t Size = 98;
    static constexpr std::size_t DataPathCapacity = 90;
    using Bytes = std::array<std::uint8_t, Size>;

    // As the program starts before startup.dat has been read: all zero, the country 28.
    std::uint16_t Country = 28;      // offset 0, word: index into the country list
    std::string DataPath;            // offset 2, text of 90: the data directory, ending in "/"
    std::uint16_t ColourChoice = 0;  // offset 93, word: saved palette 1..4, 0 for none
    char SortOrder = '\0';           // offset 95: 'N' by name, 'T' by ticker
    std::uint16_t DateFormat = 0;    // offset 96, word: 0 day first, 1 month first

    Bytes encode() const;
    // A DataPath written on DOS ends with "\": it is read as ending with "/".
    static StartupSettings decode(std::span<const std::uint8_t, Size> bytes);

    bool operator==(const StartupSettings&) const = default;
};

}  // namespace vantrel
