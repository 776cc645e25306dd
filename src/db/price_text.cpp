// Fixed-point price texts.
#include "db/price_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// Any number of decimals, through printf's exact digits.
std::string slowText(double value, int decimals) {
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
    return text;
}

}  // namespace

std::size_t WriteFixedPriceText(char* text, double value, int decimals) {
    static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const int shift = 1075 - biased;
    if (biased == 0x7FF || shift <= 0 || decimals < 0 || decimals > 3) {
        // Not a number, infinite, beyond 2^52 or more decimals: never a price of a file, but
        // shown all the same.
        const std::string slow = slowText(value, decimals < 0 ? 0 : decimals);
        const std::size_t length = std::min(slow.size(), kFixedPriceTextMost);
        for (std::size_t i = 0; i < length; ++i) text[i] = slow[i];
        return length;
    }
    // The value is its 53-bit significand times 2^-shift, so value * 10^decimals rounds with
    // integer arithmetic: a rest of exactly one half goes up, away from zero.
    const std::uint64_t scale = kScale[decimals];
    // A subnormal has no hidden bit; the product stays below 2^63.
    const std::uint64_t m =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (biased == 0 ? 0 : std::uint64_t{1} << 52);
    const std::uint64_t product = m * scale;
    std::uint64_t scaled = 0;
    if (shift < 64) {
        scaled = product >> shift;
        const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
        if (rest >= std::uint64_t{1} << (shift - 1)) ++scaled;
    }  // else below half of the last decimal: 0
    // The digits from the last, two at a time from a table of pairs, by constant divisions (the
    // compiler's multiplications).
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    const bool negative = (bits >> 63) != 0 && scaled != 0;  // no "-0.00"
    char digits[32];
    char* end = digits + sizeof digits;
    char* at = end;
    if (decimals == 2) {
        const std::size_t pair = static_cast<std::size_t>(scaled % 100) * 2;
        scaled /= 100;
        *--at = kPairs[pair + 1];
        *--at = kPairs[pair];
    } else {
        for (int i = 0; i < decimals; ++i, scaled /= 10)
            *--at = static_cast<char>('0' + scaled % 10);
    }
    if (decimals > 0) *--at = '.';
    while (scaled >= 100) {
        const std::size_t pair = static_cast<std::size_t>(scaled % 100) * 2;
        scaled /= 100;
        *--at = kPairs[pair + 1];
        *--at = kPairs[pair];
    }
    if (scaled >= 10) {
        *--at = kPairs[scaled * 2 + 1];
        *--at = kPairs[scaled * 2];
    } else {
        *--at = static_cast<char>('0' + scaled);
    }
    if (negative) *--at = '-';
    // A few bytes: copied one by one, cheaper than a call of memcpy.
    const auto length = static_cast<std::size_t>(end - at);
    for (std::size_t i = 0; i < length; ++i) text[i] = at[i];
    return length;
}

std::string FixedPriceText(double value, int decimals, int width) {
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    std::string text;
    if (decimals <= 3) {
        char buffer[kFixedPriceTextMost];
        text.assign(buffer, WriteFixedPriceText(buffer, value, decimals));
    } else {
        text = slowText(value, decimals);
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace vantrel
