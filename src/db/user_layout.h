// UserLayout: the description of a user-described price file (the one record of user.def,
// 51 bytes, also the data of the "User Defined" dialog), and the values an import reads from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/io_result.h"

namespace vantrel {

struct UserLayout {
    static constexpr std::size_t Size = 51;
    static constexpr std::size_t LayoutCapacity = 12;
    static constexpr std::size_t PosCapacity = 5;
    static constexpr std::uint16_t CommaDelimited = 1;  // bit 0 of LayoutFlags
    using Bytes = std::array<std::uint8_t, Size>;

    std::string DateLayout;         // offset 0, text of 12: the date code as typed (DD/MM/YY, ...)
    std::string DatePos;            // offset 13, text of 5: column (fixed) or field (comma) number
    std::string TickerPos;          // offset 19; empty: the file holds one stock
    std::string HighPos;            // offset 25; may be empty
    std::string LowPos;             // offset 31; may be empty
    std::string ClosePos;           // offset 37
    std::string VolumePos;          // offset 43; may be empty
    std::uint16_t LayoutFlags = 0;  // offset 49, word

    bool commaDelimited() const { return (LayoutFlags & CommaDelimited) != 0; }

    Bytes encode() const;
    static UserLayout decode(std::span<const std::uint8_t, Size> bytes);

    bool operator==(const UserLayout&) const = default;
};

// The name of the layout file inside the data directory.
inline constexpr const char* UserLayoutFileName = "user.def";

// The record of a user.def: nothing when the file is missing, cannot be read or is shorter
// than one record. A longer file gives its first record.
std::optional<UserLayout> ReadUserLayout(const std::string& path);

// ReadUserLayout with the reason when there is no layout: the file layer's code of the failed
// open or read (2 for a missing file, 100 for one shorter than a record), 0 with a layout.
struct UserLayoutRead {
    std::optional<UserLayout> layout;
    int code = 0;
    // True when the file is there but could not be read (a device's error, no access): a
    // layout is saved that nobody may write over without having seen it.
    bool unreadable() const;
};
UserLayoutRead ReadUserLayoutFile(const std::string& path);
// Replaces user.def whole with the one record; the failure's result.
[[nodiscard]] platform::IoResult WriteUserLayout(const std::string& path, const UserLayout& layout);

// What an import takes from a layout: the positions as numbers and the places in the date code.
struct LayoutRules {
    bool comma = false;
    bool fourDigitYear = false;  // the code holds "YYYY"
    // Places (from 1) of the first "DD", "MM" and "YY" in the upper-cased code; 0 when absent.
    std::uint16_t dayAt = 0, monthAt = 0, yearAt = 0;
    std::uint16_t datePos = 0, tickerPos = 0, highPos = 0, lowPos = 0, closePos = 0, volumePos = 0;
    bool oneStock = false;                                    // the ticker position is empty
    bool hasHigh = false, hasLow = false, hasVolume = false;  // their positions are not empty
};

// A position text as a number: empty, not a plain decimal number, or beyond 65535 gives 0.
std::uint16_t PositionValue(const std::string& text);
LayoutRules RulesOf(const UserLayout& layout);

}  // namespace vantrel
