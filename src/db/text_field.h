// Length-prefixed text fields of the records (one length byte, then the capacity in
// characters), and the blank padding the records use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// Reads a field of `capacity` characters from bytes [0, capacity]. A length byte beyond the
// capacity (a damaged file) reads as the full capacity, never past the field.
std::string decodeTextField(std::span<const std::uint8_t> field, std::size_t capacity);
// Writes `text` (cut to the capacity) with its length byte; the unused bytes are zero.
void encodeTextField(std::span<std::uint8_t> field, std::size_t capacity, std::string_view text);

// `text` filled on the right with blanks to `width` characters (cut when longer).
std::string padBlanks(std::string_view text, std::size_t width);
// `text` without the blanks at its end.
std::string trimTrailingBlanks(std::string_view text);

// Little-endian words and longs at fixed offsets.
std::uint16_t readWord(std::span<const std::uint8_t> bytes, std::size_t offset);
void writeWord(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value);
std::int32_t readLong(std::span<const std::uint8_t> bytes, std::size_t offset);
void writeLong(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value);

}  // namespace vantrel
