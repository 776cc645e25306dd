// The price scale shared by the charts: the value at its top, the row of a price, and the
// texts of the price labels.
#pragma once

#include <string>

namespace vantrel {

// (integer part of the largest plotted value) + 1; at least 1.
double AxisTopFor(double largest);

// The pixel row of `price`: Round(base - (price / axisTop) * span), halves away from zero,
// held to -32768..32767.
int PriceRow(double price, double axisTop, int base, int span);

inline constexpr int UnitedKingdomCountry = 27;

// The label text of a value: fixed notation, 9 wide with 3 decimals, at most 10 characters,
// one trailing "0" dropped; with country 27 a whole number right-aligned in 8.
std::string FormatAxisValue(double value, int country);

}  // namespace vantrel
