// The records of a date range and their reduction to the 30 a chart shows.
#include "charts/chart_points.h"

#include <gtest/gtest.h>

#include <numeric>

#include "chart_test_records.h"

namespace vantrel {
namespace {

using test::DayRecord;

// The reduction one removal at a time, each moving the rest of the list down: the rule as it
// is stated, against which the list is checked.
RecordNumberList thinnedOneByOne(std::uint32_t count) {
    std::vector<std::uint32_t> list(count + 2);
    std::iota(list.begin(), list.end() - 1, 0u);
    list.back() = 65001;
    std::size_t n = count;
    long k = -1;
    while (n > 30) {
        k += 2;
        if (k >= static_cast<long>(n)) k = 1;
        list.erase(list.begin() + k);
        --n;
    }
    return RecordNumberList(list.begin(), list.begin() + std::min<std::size_t>(n, 30));
}

RecordNumberList thinned(std::uint32_t count) {
    RecordNumberList list(count);
    std::iota(list.begin(), list.end(), 0u);
    ThinRecordList(list);
    return list;
}

RecordNumberList numbers(std::initializer_list<std::uint32_t> first, std::uint32_t from,
                         std::uint32_t to, std::uint32_t skipEvery = 0) {
    RecordNumberList out(first);
    for (std::uint32_t i = from; i <= to; ++i)
        if (skipEvery == 0 || (i - 1) % skipEvery != 0) out.push_back(i);
    return out;
}

TEST(ThinRecordList, KeepsTheRecordsOfTheExamples) {
    EXPECT_EQ(thinned(30), numbers({}, 0, 29));
    EXPECT_EQ(thinned(31), numbers({0}, 2, 30));
    EXPECT_EQ(thinned(32), numbers({0, 2, 3}, 5, 31));
    // 45: every third record from the second on goes.
    EXPECT_EQ(thinned(45), numbers({0}, 2, 44, 3));
    RecordNumberList of62 = thinned(62);
    ASSERT_EQ(of62.size(), 30u);
    EXPECT_EQ(of62.front(), 0u);
    EXPECT_NE(of62.back(), 61u);  // the last record of the range is dropped
}

TEST(ThinRecordList, MatchesTheRuleRemovalByRemovalForAnyCount) {
    for (std::uint32_t count :
         {0u, 1u, 29u, 33u, 46u, 61u, 62u, 63u, 90u, 91u, 100u, 257u, 1000u, 4321u, 31998u})
        EXPECT_EQ(thinned(count), thinnedOneByOne(count)) << count;
}

TEST(ThinRecordList, HandlesListsBeyondTheFileLimitQuickly) {
    RecordNumberList list = thinned(200000);
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front(), 0u);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
}

TEST(RecordsInRange, TakesExactlyTheRecordsFromFromToTo) {
    // Days 10 to 20, without the weekend 15 and 16.
    std::vector<PriceRecord> file;
    for (int d = 10; d <= 20; ++d)
        if (d != 15 && d != 16) file.push_back(DayRecord(d, d));
    struct Case {
        double from, to;
        RecordNumberList expected;
    } cases[] = {
        {0, 100, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {12, 18, {2, 3, 4, 5, 6}},  // no record dated after TO
        {11.5, 13.5, {2, 3}},
        {15, 16, {}},   // the weekend
        {18, 12, {}},   // FROM after TO
        {25, 30, {}},   // FROM after the last record: nothing, not the last record
        {0, 9, {}},     // TO before the first record
        {20, 20, {8}},  // one day
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordsInRange(file, c.from, c.to), c.expected) << c.from << ".." << c.to;
}

TEST(RecordsInRange, AFileOutOfDateOrderGivesItsRecordsInRangeInFileOrder) {
    std::vector<PriceRecord> file = {DayRecord(30, 1), DayRecord(10, 2), DayRecord(25, 3),
                                     DayRecord(5, 4),  DayRecord(20, 5), DayRecord(40, 6)};
    EXPECT_EQ(RecordsInRange(file, 10, 30), (RecordNumberList{0, 1, 2, 4}));
    std::vector<PriceRecord> points = ChartPointsInRange(file, 10, 30);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].Close, 1);
    EXPECT_EQ(points[3].Close, 5);
}

TEST(ChartPointsInRange, ThinsALongRangeToThirtyRecords) {
    std::vector<PriceRecord> file;
    for (int d = 0; d < 100; ++d) file.push_back(DayRecord(d, d));
    std::vector<PriceRecord> points = ChartPointsInRange(file, 50, 94);  // 45 records
    ASSERT_EQ(points.size(), 30u);
    RecordNumberList expected = numbers({0}, 2, 44, 3);
    for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(points[i].Close, 50 + expected[i]) << i;
    EXPECT_EQ(ChartPointsInRange(file, 80, 99).size(), 20u);
}

}  // namespace
}  // namespace vantrel
