// The numbers typed into the price and index dialogs: leading blanks, a sign, digits with a
// decimal point and fraction, an exponent after E or e, and nothing behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// Converts a real number; false when the text is not one, or lies beyond what a Real6 holds.
bool ConvertReal(std::string_view text, double& value);
// Converts a whole number (leading blanks, a sign, digits); false when the text is not one or
// lies outside the 32-bit signed range.
bool ConvertLong(std::string_view text, std::int32_t& value);
// The text without any blank.
std::string RemoveBlanks(std::string_view text);

}  // namespace vantrel
