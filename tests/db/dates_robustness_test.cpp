// Date texts of any shape given to the three date checks, in both date formats: whatever the
// text, an answer of "valid" means a date within the checked ranges, written in the full
// ten-character form that reads back as the same date, and not after today where asked.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

#include "db/database.h"
#include "db/dates.h"
#include "db/real6.h"
#include "db/session.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

class DatesRobustness : public ::testing::Test {
  protected:
    Session session;

    void TearDown() override { session.State.Settings.DateFormat = 0; }
};

// The today of the checks that refuse later dates.
constexpr platform::CalendarDate kToday{1994, 3, 5, 6};

std::string randomText(std::mt19937& gen) {
    static const std::string kAlphabet =
        "0123456789012345678901234567890123456789----////....    ++ab\x7f\xff\x01";
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size());
    auto any = [&] {
        std::size_t i = pick(gen);
        return i == kAlphabet.size() ? '\0' : kAlphabet[i];
    };
    std::string s;
    if (gen() % 2) {
        // Shaped like a date (one or two digits, a separator, one or two, a separator, two to
        // four), with a character changed now and then.
        auto digits = [&](int lo, int hi) {
            for (int n = lo + static_cast<int>(gen() % (hi - lo + 1)); n > 0; --n)
                s.push_back(static_cast<char>('0' + gen() % 10));
        };
        const char separators[] = "-/.";
        digits(1, 2);
        s.push_back(separators[gen() % 3]);
        digits(1, 2);
        s.push_back(separators[gen() % 3]);
        digits(2, 4);
        for (char& c : s)
            if (gen() % 12 == 0) c = any();
        return s;
    }
    std::uniform_int_distribution<std::size_t> length(0, 14);
    for (std::size_t n = length(gen); n > 0; --n) s.push_back(any());
    return s;
}

// Typed dates as users get them wrong, and texts no keyboard gives.
std::vector<std::string> handMade() {
    return {"",
            "-",
            "--",
            "1",
            "1-",
            "1-6",
            "1-6-",
            "1-6-9",
            "-1-6-93",
            "+1-+6-1993",
            " 1- 6-1993",
            "00-00-0000",
            "99-99-9999",
            "31-12-9999",
            "01-01-6553",
            "01-01-65536",
            "01-01-99999",
            "29-02-1900",
            "30-02-2000",
            "1993-06-01",
            "01061993",
            "0106199",
            "1.6.93",
            "1/6/1993",
            "12-12-12-12",
            std::string(10, '-'),
            std::string(10, ' '),
            std::string(10, '\0'),
            std::string(10000, '9'),
            std::string(10000, '-'),
            "01-06-19" + std::string(5000, '9')};
}

// Checks what the parser made of `original`; answers whether it was a valid date.
bool checkText(DateOrder order, const std::string& original, bool past) {
    std::string text = original;
    std::uint16_t y = 0, m = 0, d = 0;
    const bool valid =
        past ? ParsePastDate(order, kToday, text, y, m, d) : ParseDate(order, text, y, m, d);
    if (!valid) return false;
    // A valid date lies in the ranges the check promises.
    EXPECT_GE(y, 1900);
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 12);
    EXPECT_GE(d, 1);
    EXPECT_LE(d, m == 2 ? 29 : 31);
    if (past) {
        EXPECT_LE(std::make_tuple(y, m, d),
                  std::make_tuple(std::uint16_t{1994}, std::uint16_t{3}, std::uint16_t{5}));
    }
    // The text is the full form, and that form, checked as it stands, is the same date: the
    // stock history report reads stored dates that way.
    EXPECT_EQ(text.size(), 10u);
    std::uint16_t y2 = 0, m2 = 0, d2 = 0;
    if (past) {
        EXPECT_TRUE(ParsePastDateExact(order, kToday, text, y2, m2, d2));
    } else {
        std::string again = text;
        EXPECT_TRUE(ParseDate(order, again, y2, m2, d2));
        EXPECT_EQ(again, text);
    }
    EXPECT_EQ(std::make_tuple(y2, m2, d2), std::make_tuple(y, m, d));
    // Its day number is a whole number that a Real6 holds exactly.
    double serial = MakeDateSerial(y, m, d);
    EXPECT_EQ(serial, std::floor(serial));
    EXPECT_EQ(roundToReal6(serial), serial);
    return true;
}

TEST_F(DatesRobustness, AnyTextGivesEitherNoDateOrASoundOne) {
    std::mt19937 gen(1582);
    for (std::uint16_t format : {0, 1, 7}) {
        const DateOrder order = DateOrderOf(format);
        SCOPED_TRACE(format);
        for (const std::string& text : handMade()) {
            SCOPED_TRACE(text.substr(0, 20));
            checkText(order, text, false);
            checkText(order, text, true);
            std::uint16_t y, m, d;
            if (text.size() != 10) {
                EXPECT_FALSE(ParsePastDateExact(order, kToday, text, y, m, d));
            }
        }
        int valid = 0;
        for (int round = 0; round < 20000; ++round) {
            const std::string text = randomText(gen);
            SCOPED_TRACE(text);
            valid += checkText(order, text, round % 2 == 0);
        }
        // Enough of the texts were dates for the checks above to have said something.
        EXPECT_GT(valid, 1000);
    }
}

// Day numbers over the whole range of what the parsers can hand on, and beyond it: every
// month number, days far past the month's end, years from 0 to the largest.
TEST_F(DatesRobustness, DayNumbersAreWholeAndExactForEveryFieldValue) {
    for (std::uint16_t year : {0, 1, 1582, 1583, 1899, 1900, 1980, 2099, 9999, 65535}) {
        for (std::uint16_t month = 0; month <= 14; ++month) {
            for (std::uint16_t day : {0, 1, 28, 31, 32, 1000, 65535}) {
                double serial = MakeDateSerial(year, month, day);
                ASSERT_TRUE(std::isfinite(serial));
                EXPECT_EQ(serial, std::floor(serial));
                EXPECT_EQ(roundToReal6(serial), serial) << year << " " << month << " " << day;
            }
        }
    }
    EXPECT_EQ(FormatDate(DateOrder::DayFirst, 65535, 65535, 65535), "65535-65535-65535");
    EXPECT_EQ(TwoDigits(0), "00");
}

}  // namespace
}  // namespace vantrel
