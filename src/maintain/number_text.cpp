// Number syntax checked by hand, then converted by from_chars (no locale, no "inf" or hex).
#include "maintain/number_text.h"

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
        // Too small to tell from 0 is 0 (a negative exponent, or no digit but 0 before the
        // point); too large is refused.
        std::size_t e = number.find_first_of("eE");
        bool negativeExponent = e != std::string_view::npos && number[e + 1] == '-';
        std::string_view whole = number.substr(0, std::min(number.find('.'), e));
        if (!whole.empty() && whole.front() == '-') whole.remove_prefix(1);
        bool noWholeDigits = whole.find_first_not_of('0') == std::string_view::npos;
        bool tiny = e != std::string_view::npos ? negativeExponent : noWholeDigits;
        if (!tiny) return false;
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
