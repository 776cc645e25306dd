// Code page 437 characters and their Unicode equivalents, both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

// The Unicode character shown for a code page 437 byte. 0x01..0x1F are the PC's glyphs
// (smileys, arrows, triangles), 0x00 shows as a blank, 0x7F as the house.
char32_t cp437ToUnicode(std::uint8_t ch);

// Appends the UTF-8 form of a code page 437 byte.
void appendCp437AsUtf8(std::string& out, std::uint8_t ch);

// The code page 437 byte typed as a Unicode character, for characters that are not ASCII:
// returns 0 when the character has no code page 437 form (or is ASCII or a control glyph).
std::uint8_t unicodeToCp437(char32_t cp);

// Decodes UTF-8 into code page 437 (ASCII as it is). Nothing when a character has no code page
// 437 form or a sequence is malformed; `badAt` (when given) is then the offset of its first byte.
std::optional<std::string> utf8ToCp437(std::string_view utf8, std::size_t* badAt = nullptr);

// Appends the UTF-8 encoding of a code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace vantrel::platform
