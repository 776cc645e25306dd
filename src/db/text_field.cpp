// Text fields and little-endian integers of the records.
#include "db/text_field.h"

#include <algorithm>

#include "platform/byte_order.h"

namespace vantrel {

// The field must span at least capacity + 1 bytes, as neither the length byte nor the characters
// are bounds-checked here.
std::string decodeTextField(std::span<const std::uint8_t> field, std::size_t capacity) {
    std::size_t length = std::min<std::size_t>(field[0], capacity);
    std::string text(length, '\0');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(field[1 + i]);
    return text;
}

void encodeTextField(std::span<std::uint8_t> field, std::size_t capacity, std::string_view text) {
    std::size_t length = std::min(text.size(), capacity);
    // One byte holds the length, so the capacity may not exceed 255.
    field[0] = static_cast<std::uint8_t>(length);
    // Runs over the whole capacity, not just the text, so a shorter text leaves nothing of an
    // earlier one in a reused buffer.
    for (std::size_t i = 0; i < capacity; ++i) {
        field[1 + i] = i < length ? static_cast<std::uint8_t>(text[i]) : 0;
    }
}

std::string padBlanks(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    // The text is already cut to the width, so this can only lengthen it: "BHM" at width 6 gains
    // three blanks.
    out.resize(width, ' ');
    return out;
}

std::string trimTrailingBlanks(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    // An empty or all-blank text has no last non-blank character and gives an empty string.
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::uint16_t readWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return platform::readLe16(bytes, offset);
}

void writeWord(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    platform::writeLe16(bytes, offset, value);
}

std::int32_t readLong(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(platform::readLe32(bytes, offset));
}

void writeLong(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
    platform::writeLe32(bytes, offset, static_cast<std::uint32_t>(value));
}

}  // namespace vantrel
