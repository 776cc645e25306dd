// Prices as text with a fixed number of decimals, rounded as a price list is read: a value that
// lies exactly halfway goes away from zero (10.125 gives 10.13, -10.125 gives -10.13), and a
// value that rounds to zero has no minus sign. Every price the program shows, prints or writes
// as text with fixed decimals comes from here.
#pragma once

#include <string>

namespace vantrel {

// `value` with `decimals` decimals (0 to 20), right-aligned in `width` (no padding for 0).
// The digits are those of the value the double holds exactly; only an exact halfway case is
// rounded up in magnitude. Infinities and NaN give "inf", "-inf" and "nan".
std::string FixedPriceText(double value, int decimals, int width = 0);

}  // namespace vantrel
