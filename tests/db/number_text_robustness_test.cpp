// The number texts of the price and index dialogs against texts of any shape and length: what
// is accepted is exactly the number syntax, read as the C library reads it; too large is
// refused and too small to tell from 0 is 0, however many digits say so.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>

#include "db/number_text.h"
#include "db/real6.h"

namespace vantrel {
namespace {

const std::regex& realSyntax() {
    static const std::regex r(" *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    return r;
}
const std::regex& longSyntax() {
    static const std::regex r(" *[+-]?[0-9]+");
    return r;
}

std::string randomNumberText(std::mt19937& gen) {
    auto digits = [&](std::string& s, int most) {
        for (int n = static_cast<int>(gen() % (most + 1)); n > 0; --n)
            s.push_back(static_cast<char>('0' + gen() % 10));
    };
    std::string s;
    if (gen() % 3 == 0) {
        static const std::string kAlphabet = " +-.eE0123456789x\t";
        for (int n = static_cast<int>(gen() % 16); n > 0; --n)
            s.push_back(kAlphabet[gen() % kAlphabet.size()]);
        return s;
    }
    // Shaped like a number, with its parts of any length, zeros in front now and then.
    s.append(gen() % 3, ' ');
    if (gen() % 2) s.push_back(gen() % 2 ? '-' : '+');
    if (gen() % 3 == 0) s.append(gen() % 40, '0');
    digits(s, gen() % 8 == 0 ? 400 : 8);
    if (gen() % 2) {
        s.push_back('.');
        if (gen() % 3 == 0) s.append(gen() % 400, '0');
        digits(s, 8);
    }
    if (gen() % 2) {
        s.push_back(gen() % 2 ? 'e' : 'E');
        if (gen() % 2) s.push_back(gen() % 2 ? '-' : '+');
        digits(s, gen() % 10 == 0 ? 25 : 4);
    }
    return s;
}

// What the text is worth, read by the C library (which saturates to infinity and goes down
// to 0 through the denormals).
double referenceValue(const std::string& text) {
    std::size_t at = text.find_first_not_of(' ');
    return std::strtod(text.c_str() + (at == std::string::npos ? text.size() : at), nullptr);
}

void checkReal(const std::string& text) {
    SCOPED_TRACE("\"" + text + "\"");
    double value = 12345.0;
    const bool accepted = ConvertReal(text, value);
    if (!std::regex_match(text, realSyntax())) {
        EXPECT_FALSE(accepted);
        EXPECT_EQ(value, 12345.0);
        return;
    }
    const double expected = referenceValue(text);
    if (!(std::fabs(expected) <= Real6Max)) {
        EXPECT_FALSE(accepted) << value;
        return;
    }
    ASSERT_TRUE(accepted);
    ASSERT_TRUE(std::isfinite(value));
    if (std::fabs(expected) < DBL_MIN) {
        // Beyond the smallest double only 0 or a denormal: a Real6 holds neither.
        EXPECT_LT(std::fabs(value), DBL_MIN);
        EXPECT_EQ(roundToReal6(value), 0.0);
    } else {
        EXPECT_EQ(value, expected);
    }
}

TEST(NumberTextRobustness, RealsOfAnyShapeAreReadExactlyOrRefused) {
    const std::string zeros(400, '0');
    const std::string hand[] = {
        "",
        " ",
        "+",
        "-",
        ".",
        "-.",
        "e5",
        "1e",
        "1e+",
        "1..2",
        "1.2.3",
        "--1",
        "+-1",
        "1 ",
        " 1",
        "\t1",
        "0x10",
        "inf",
        "nan",
        "1e400",
        "-1e400",
        "1e-400",
        "-1e-400",
        "1e38",
        "1.7e38",
        "1.8e38",
        "3e-39",
        "2e-39",
        "1e-99999999999999999999",
        "1e+99999999999999999999",
        // Worth 1e399 and 1e-391: the digits, not the sign of the exponent, say which.
        "1" + zeros + "e-1",
        "-1" + zeros + "e-1",
        "0." + zeros + "1e+10",
        "0." + zeros + "1e10",
        "." + zeros + "1",
        "0." + zeros + "1e+400",
        zeros + "1",
        "1" + zeros,
        "1" + zeros + "e-390",
        "1" + zeros + "e-500",
        "1" + zeros + "." + zeros + "e-400",
        "0" + zeros + "." + zeros + "e-400",
        zeros + "." + zeros + "5e300",
    };
    for (const std::string& text : hand) checkReal(text);
    std::mt19937 gen(8);
    for (int round = 0; round < 6000; ++round) checkReal(randomNumberText(gen));
}

TEST(NumberTextRobustness, WholeNumbersOfAnyShapeAreReadExactlyOrRefused) {
    auto check = [](const std::string& text) {
        SCOPED_TRACE("\"" + text + "\"");
        std::int32_t value = 777;
        const bool accepted = ConvertLong(text, value);
        bool expected = std::regex_match(text, longSyntax());
        long long reference = 0;
        if (expected) {
            errno = 0;
            reference = std::strtoll(text.c_str(), nullptr, 10);
            expected = errno == 0 && reference >= INT32_MIN && reference <= INT32_MAX;
        }
        ASSERT_EQ(accepted, expected) << value;
        EXPECT_EQ(value, accepted ? reference : 777);
    };
    for (const std::string& text :
         {std::string(""), std::string("+"), std::string("-"), std::string("+-1"),
          std::string("-+1"), std::string("2147483647"), std::string("2147483648"),
          std::string("-2147483648"), std::string("-2147483649"), std::string("  +0"),
          std::string("1.0"), std::string("1e3"), std::string(300, '9'), std::string(300, '0')})
        check(text);
    std::mt19937 gen(32);
    for (int round = 0; round < 6000; ++round) {
        std::string s = randomNumberText(gen);
        check(s);
        // Digits alone, around the limits.
        std::string whole;
        if (gen() % 2) whole.push_back(gen() % 2 ? '-' : '+');
        for (int n = 1 + static_cast<int>(gen() % 12); n > 0; --n)
            whole.push_back(static_cast<char>('0' + gen() % 10));
        check(whole);
    }
}

}  // namespace
}  // namespace vantrel
