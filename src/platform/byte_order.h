// Little-endian words (16 bits) and longs (32 bits) at fixed offsets of a block of bytes: the
// byte order of every data file, the help file and the dialogs' saved data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::platform {

constexpr std::uint16_t readLe16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

constexpr std::uint32_t readLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

constexpr void writeLe16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void writeLe32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The same over bytes held as characters (a file read into a string).
inline std::uint16_t readLe16(std::string_view bytes, std::size_t at) {
    return readLe16(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                    at);
}
inline std::uint32_t readLe32(std::string_view bytes, std::size_t at) {
    return readLe32(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                    at);
}
inline void writeLe16(std::string& bytes, std::size_t at, std::uint16_t value) {
    writeLe16(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), at, value);
}
inline void writeLe32(std::string& bytes, std::size_t at, std::uint32_t value) {
    writeLe32(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), at, value);
}

}  // namespace vantrel::platform
