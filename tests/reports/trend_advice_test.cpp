// The buy/sell advice of one stock: the worked example and its variants, the turning-point
// search on the shapes that matter (too short, rising, flat, a zero close), the volume test
// at its bound and beyond 32 bits, damaged numbers, and the byte path against the records.
#include "reports/trend_advice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "support/file_bytes.h"

namespace vantrel {
namespace {

PriceRecord day(double serial, double close, std::int32_t volume) {
    PriceRecord r;
    r.DateText = "01-01-1994";
    r.DateSerial = serial;
    r.High = close;
    r.Low = close;
    r.Close = close;
    r.Volume = volume;
    return r;
}

// The worked example: P2 at 5000 (11.00), T2 at 5005 (9.00), P1 at 5015 (12.00), T1 at 5020
// (10.00), the newest day at 5030; the other days' volumes bring the average to 10000.
std::vector<PriceRecord> workedExample(double lastClose, std::int32_t lastVolume) {
    const std::int32_t others = (50000 - lastVolume) / 4;
    return {day(5000, 11.0, others), day(5005, 9.0, others), day(5015, 12.0, others),
            day(5020, 10.0, others), day(5030, lastClose, lastVolume)};
}
const TurningPoints kWorkedPoints{2, 0, 3, 1};  // P1, P2, T1, T2

TEST(TrendAdvice, WorkedExampleAndItsVariants) {
    struct Case {
        double lastClose;
        std::int32_t lastVolume;
        AdviceCode expected;
    };
    const Case cases[] = {
        {13.50, 10500, 'U'},                       // above resistance (13.00) on weak volume
        {13.50, 12000, 'B'}, {13.50, 11000, 'B'},  // exactly 1.1 times the average is firm
        {13.50, 10990, 'U'},                       // just below 1.1 times the average of 9999
        {9.80, 10500, 'D'},                        // below support (10.67), resistance failed
        {9.80, 12000, 'S'},  {12.00, 12000, 'H'},  // between the lines
        {13.00, 12000, 'H'},                       // on the resistance line: not above it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrendAdvice(workedExample(c.lastClose, c.lastVolume), kWorkedPoints), c.expected)
            << c.lastClose << " / " << c.lastVolume;
    }
}

TEST(TrendAdvice, EqualDatesOfThePeaksHoldAndOfTheTroughsSkipTheSupportTest) {
    std::vector<PriceRecord> r = workedExample(13.50, 12000);
    r[0].DateSerial = r[2].DateSerial;  // both peaks on one day: hold, no volume test
    EXPECT_EQ(TrendAdvice(r, kWorkedPoints), 'H');

    r = workedExample(9.80, 12000);
    r[1].DateSerial = r[3].DateSerial;  // both troughs on one day: no sell signal
    EXPECT_EQ(TrendAdvice(r, kWorkedPoints), 'H');

    // Above resistance and below support at once: hold.
    r = workedExample(13.50, 12000);
    r[1].Close = 20.0;  // troughs at 20 and 30: support rises to 36.67 by the newest day
    r[3].Close = 30.0;
    EXPECT_EQ(TrendAdvice(r, kWorkedPoints), 'H');
}

TEST(TrendAdvice, VolumeSumBeyond32BitsIsAveragedWhole) {
    // 2,520 days of 5 million shares add up to 12.6 billion, far beyond a 32-bit sum (which
    // would wrap to a negative average and confirm any signal).
    std::vector<PriceRecord> r(2520, day(0, 10.0, 5'000'000));
    for (std::size_t i = 0; i < r.size(); ++i) r[i].DateSerial = 1000.0 + static_cast<double>(i);
    auto place = [&](std::size_t at, const PriceRecord& p) {
        r[at].Close = p.Close;
        r[at].DateSerial = p.DateSerial;
    };
    place(2000, day(5000, 11.0, 0));
    place(2005, day(5005, 9.0, 0));
    place(2015, day(5015, 12.0, 0));
    place(2020, day(5020, 10.0, 0));
    r.back() = day(5030, 13.5, 5'400'000);  // below 1.1 x 5,000,158
    const TurningPoints points{2015, 2000, 2020, 2005};
    EXPECT_EQ(TrendAdvice(r, points), 'U');
    r.back().Volume = 5'600'000;
    EXPECT_EQ(TrendAdvice(r, points), 'B');
}

TEST(TurningPoints, TooShortRisingAndFlatSeries) {
    auto series = [](std::size_t n, auto closeOf) {
        std::vector<PriceRecord> r;
        for (std::size_t i = 0; i < n; ++i)
            r.push_back(day(100.0 + static_cast<double>(i), closeOf(i), 1000));
        return r;
    };
    auto flat = [](std::size_t) { return 5.0; };
    // Each pass needs 15 records of its own.
    EXPECT_FALSE(findTurningPoints(series(29, flat)).has_value());
    EXPECT_EQ(adviceForRecords(series(29, flat)), 'H');

    // All equal: both passes end on their first full window; flat lines give hold.
    const std::optional<TurningPoints> t = findTurningPoints(series(30, flat));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, (TurningPoints{22, 7, 22, 7}));
    EXPECT_EQ(adviceForRecords(series(300, flat)), 'H');

    // Strictly rising: no window has its highest close in the middle.
    auto rising = [](std::size_t i) { return 1.0 + static_cast<double>(i); };
    EXPECT_FALSE(findTurningPoints(series(500, rising)).has_value());
    EXPECT_EQ(adviceForRecords(series(500, rising)), 'H');
}

TEST(TurningPoints, AZeroCloseKeepsWindowsThatHoldItFromCounting) {
    std::vector<PriceRecord> r;
    for (int i = 0; i < 60; ++i) r.push_back(day(100 + i, 5.0, 1000));
    r.back().Close = 0;  // the newest close: the first full window ends one record earlier
    const std::optional<TurningPoints> t = findTurningPoints(r);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->P1, 51);
    EXPECT_EQ(t->T1, 51);
    r[30].Close = 0;  // and one in the middle: the second pass starts again behind it
    const std::optional<TurningPoints> u = findTurningPoints(r);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->P1, 51);
    EXPECT_EQ(u->P2, 22);  // records 15..29 are the first window after the zero
}

TEST(TurningPoints, PeakAndTroughOfAWave) {
    // A wave of period 40: the search finds the latest top and bottom, then the earlier ones.
    std::vector<PriceRecord> r;
    for (int i = 0; i < 200; ++i)
        r.push_back(day(100 + i, 50.0 + 10.0 * std::sin(i * 2 * M_PI / 40.0), 1000));
    const std::optional<TurningPoints> t = findTurningPoints(r);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->P1 % 40, 10);  // sin peaks at i = 10 (mod 40)
    EXPECT_EQ(t->T1 % 40, 30);
    EXPECT_LT(t->P2, t->P1);
    EXPECT_LT(t->T2, t->T1);
}

TEST(TrendAdvice, ClosesThatAreNotNumbersGiveHold) {
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        std::vector<PriceRecord> r;
        for (int i = 0; i < 200; ++i)
            r.push_back(day(100 + i, 50.0 + 10.0 * std::sin(i * 2 * M_PI / 40.0), 1000));
        r[50].Close = bad;
        EXPECT_EQ(adviceForRecords(r), 'H') << bad;
        r[50].Close = 50;
        r[60].DateSerial = bad;
        EXPECT_EQ(adviceForRecords(r), 'H') << bad;
    }
}

TEST(TrendAdvice, FileBytesGiveTheSameAdviceAsTheRecords) {
    std::mt19937 rng(7);
    std::normal_distribution<double> step(0.0, 0.4);
    std::uniform_int_distribution<std::int32_t> volume(1000, 20000);
    int signals = 0;
    for (int stock = 0; stock < 200; ++stock) {
        std::vector<PriceRecord> r;
        double close = 20.0;
        for (int i = 0; i < 120; ++i) {
            close = std::max(0.5, close + step(rng));
            r.push_back(day(5000 + i, close, volume(rng)));
        }
        const std::string bytes = test::encodeRecords(r);
        const std::vector<PriceRecord> stored = test::decodeRecords<PriceRecord>(bytes);
        const AdviceCode fromBytes = adviceForFileBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_EQ(fromBytes, adviceForRecords(stored)) << "stock " << stock;
        signals += fromBytes != 'H';
    }
    EXPECT_GT(signals, 20);  // the walk gives signals of every kind, not only hold
    EXPECT_EQ(adviceForFileBytes({}), 'H');
}

}  // namespace
}  // namespace vantrel
