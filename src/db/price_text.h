// Prices as text with a fixed number of decimals, rounded as a price list is read: a value that
// lies exactly halfway goes away from zero (10.125 gives 10.13, -10.125 gives -10.13), and a
// value that rounds to zero has no minus sign. Every price the program shows, prints or writes
// as text with fixed decimals comes from here.
#pragma once

#include <cstddef>
#include <string>

namespace vantrel {

// The most characters WriteFixedPriceText writes: a double in fixed form with three decimals.
inline constexpr std::size_t kFixedPriceTextMost = 400;

// `value` with `decimals` decimals (0 to 20), right-aligned in `width` (no padding for 0).
// The digits are those of the value the double holds exactly; only an exact halfway case is
// rounded up in magnitude. Infinities and NaN give "inf", "-inf" and "nan".
std::string FixedPriceText(double value, int decimals, int width = 0);

// The same text for 0 to 3 decimals written at `text` (room for kFixedPriceTextMost
// characters), answering its length: for the reports that write tens of thousands of prices,
// with integer arithmetic alone and no allocation.
std::size_t WriteFixedPriceText(char* text, double value, int decimals);

}  // namespace vantrel
