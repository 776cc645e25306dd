// The number syntax of the price and index dialogs.
#include "db/number_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "db/real6.h"
#include "maintain/add_stock.h"

namespace vantrel::test {
namespace {

// Feeds tables of typed texts to the two number converters and to the ticker normaliser, and
// compares the returned flag as well as the result. No session is opened and no program state is
// used, so each row stands alone.
TEST(ConvertReal, AcceptsBlanksSignPointAndExponentAndNothingBehind) {
    // Blanks may lead but not trail. A value too small becomes zero and is accepted (1e-400),
    // while one too large is refused. 1e39 would fit a double, so its refusal shows that a
    // narrower limit applies.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12.0},
        {"  12.5", 12.5},
        {"-3", -3.0},
        {"+4.25", 4.25},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e-400", 0.0},
        {"0.0", 0.0},
        {"12 ", std::nullopt},
        {"1,234", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e39", std::nullopt},
        {"1e99999", std::nullopt},
        {"+-1", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // No row expects -99, so a call that returns true without storing a value fails the
        // comparison below.
        double v = -99;
        bool ok = ConvertReal(text, v);
        EXPECT_EQ(ok, expected.has_value()) << '"' << text << '"';
        // Both conditions are needed: a text accepted by mistake has no expected value, and
        // dereferencing the empty optional would be undefined.
        if (ok && expected) {
            EXPECT_EQ(v, *expected) << text;
        }
    }
    double v = 0;
    EXPECT_TRUE(ConvertReal("1.7e38", v));  // within what a Real6 holds
}

TEST(ConvertLong, AcceptsBlanksSignAndDigitsWithinThirtyTwoBits) {
    // The lowest value is written -2147483647 - 1 because the literal 2147483648 is too large for
    // a 32-bit int before the minus applies.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0", 0},
        {"  1000", 1000},
        {"-5", -5},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"9999999999", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"1 ", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        std::int32_t v = -99;
        bool ok = ConvertLong(text, v);
        EXPECT_EQ(ok, expected.has_value()) << '"' << text << '"';
        if (ok && expected) {
            EXPECT_EQ(v, *expected) << text;
        }
    }
}

TEST(NormaliseTicker, DropsEveryBlankPadsToSixAndUpperCasesOnlyAToZ) {
    struct Case {
        const char* typed;
        const char* stored;
        bool empty;
    };
    // Inner blanks go before the padding: " b h p" becomes BHP and then three blanks. The byte
    // \x84 passes through unchanged.
    const Case cases[] = {
        {" b h p", "BHP   ", false}, {"bhp", "BHP   ", false},       {"      ", "      ", true},
        {"", "      ", true},        {"a\x84z", "A\x84Z   ", false}, {"ab#1", "AB#1  ", false},
    };
    for (const auto& c : cases) {
        // Starts at false, so the two rows without a visible character pass only if the call sets
        // it.
        bool empty = false;
        EXPECT_EQ(NormaliseTicker(c.typed, empty), c.stored) << c.typed;
        EXPECT_EQ(empty, c.empty) << c.typed;
    }
}

}  // namespace
}  // namespace vantrel::test
