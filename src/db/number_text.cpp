// Number syntax checked by hand, then converted by from_chars (no locale, no "inf" or hex).
#include "db/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "db/real6.h"

namespace vantrel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view t, std::size_t at) {
    while (at < t.size() && isDigit(t[at])) ++at;
    return at;
}

// Where the number starts after the leading blanks.
std::size_t skipLeadingBlanks(std::string_view t) {
    std::size_t at = 0;
    while (at < t.size() && t[at] == ' ') ++at;
    return at;
}

// The power of ten of the first significant digit of a number text of valid syntax (no
// leading blanks or "+"): "120" is 2, "0.05" is -2, "5e-3" is -3. A text of zeros only
// answers -1. The exponent is read up to a size far beyond any double, so it cannot overflow.
std::int64_t leadingPowerOfTen(std::string_view number) {
    if (!number.empty() && number.front() == '-') number.remove_prefix(1);
    const std::size_t e = number.find_first_of("eE");
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        for (char c : digits) exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1 << 30);
        if (negative) exponent = -exponent;
        number = number.substr(0, e);
    }
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = number.substr(std::min(point + 1, number.size()));
    if (std::size_t first = whole.find_first_not_of('0'); first != std::string_view::npos)
        return exponent + static_cast<std::int64_t>(whole.size() - first) - 1;
    if (std::size_t first = fraction.find_first_not_of('0'); first != std::string_view::npos)
        return exponent - static_cast<std::int64_t>(first) - 1;
    return -1;
}

}  // namespace

bool ConvertReal(std::string_view text, double& value) {
    std::size_t at = skipLeadingBlanks(text);
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t intStart = at;
    at = skipDigits(text, at);
    std::size_t digits = at - intStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fracStart = ++at;
        at = skipDigits(text, at);
        digits += at - fracStart;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t expStart = at;
        at = skipDigits(text, at);
        if (at == expStart) return false;
    }
    if (at != text.size()) return false;

    // from_chars takes no leading "+".
    std::string_view number = text.substr(start);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    double v = 0.0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too small to tell from 0 is 0, too large is refused. Which of the two it is, the
        // place of the first significant digit says, not the exponent's sign alone: the
        // digits may move the value hundreds of places either way.
        if (leadingPowerOfTen(number) >= 0) return false;
        v = 0.0;
    } else if (ec != std::errc() || end != number.data() + number.size()) {
        return false;
    }
    if (!std::isfinite(v) || std::fabs(v) > Real6Max) return false;
    value = v;
    return true;
}

bool ConvertLong(std::string_view text, std::int32_t& value) {
    std::size_t at = skipLeadingBlanks(text);
    std::string_view number = text.substr(at);
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (!number.empty() && number.front() == '-') return false;
    }
    if (number.empty()) return false;
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec != std::errc() || end != number.data() + number.size()) return false;
    value = v;
    return true;
}

std::string RemoveBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ') out.push_back(c);
    }
    return out;
}

}  // namespace vantrel
