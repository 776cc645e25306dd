// Fixed-point price texts.
#include "db/price_text.h"

#include <cmath>
#include <cstdio>

namespace vantrel {
namespace {

std::string printed(double value, int decimals) {
    const int n = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), "%.*f", decimals, value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// True when `value` lies exactly halfway between two numbers of `decimals` decimals: then
// value * 2 * 10^decimals is an odd whole number, and as a double holds only fractions of a
// power of two, that is value * 2^(decimals + 1) being odd (the powers of five cancel).
bool exactlyHalfway(double value, int decimals) {
    const double scaled = std::ldexp(value, decimals + 1);
    return std::isfinite(scaled) && std::trunc(scaled) == scaled &&
           std::fabs(std::fmod(scaled, 2.0)) == 1.0;
}

// Adds one to the last digit of a text of digits and one point, carrying leftwards.
void incrementMagnitude(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FixedPriceText(double value, int decimals, int width) {
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    std::string text;
    if (std::isfinite(value) && exactlyHalfway(value, decimals)) {
        // One more decimal shows the halfway value exactly (it ends in 5): drop that 5 and
        // round the rest up in magnitude.
        text = printed(std::fabs(value), decimals + 1);
        text.pop_back();
        if (decimals == 0) text.pop_back();  // the point before the dropped digit
        incrementMagnitude(text);
        if (value < 0) text.insert(text.begin(), '-');
    } else {
        text = printed(value, decimals);
    }
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(text.begin());  // -0.00 is 0.00
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace vantrel
