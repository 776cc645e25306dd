// The price scale shared by the charts.
#include "charts/price_scale.h"

#include <cmath>

#include "db/price_text.h"
#include "db/real6.h"

namespace vantrel {

double AxisTopFor(double largest) {
    double top = std::trunc(largest) + 1.0;
    return top < 1.0 ? 1.0 : top;
}

int PriceRow(double price, double axisTop, int base, int span) {
    const double row = std::round(base - (price / axisTop) * span);
    // Rows far off the screen are held to the 16-bit range, so that a wild price in a damaged
    // file gives a line that ends (and is cut at the screen edge) rather than an overflow.
    if (!(row > -32768.0)) return -32768;
    if (row > 32767.0) return 32767;
    return static_cast<int>(row);
}

std::string FormatAxisValue(double value, int country) {
    std::string text = FixedPriceText(value, 3, 9);
    if (text.size() > 10) text.resize(10);
    if (!text.empty() && text.back() == '0') text.pop_back();
    if (country == UnitedKingdomCountry) {
        // A whole number: everything from the decimal point on goes. A text cut so short that it
        // lost its point keeps all its digits.
        std::size_t point = text.find('.');
        if (point != std::string::npos) text.resize(point);
        if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
    }
    return text;
}

}  // namespace vantrel
