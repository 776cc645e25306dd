// KnownDates: which dates a price file holds, as an import adds to it in and out of order.
#include "import/known_dates.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {
namespace {

TEST(KnownDates, AnswersForTheDatesOnFileAndEveryDateAddedInOrAfterTheirRange) {
    KnownDates dates;
    EXPECT_TRUE(dates.empty());
    EXPECT_FALSE(dates.contains(5));
    // On file out of order and with a repeat, as an older import may have left them.
    dates.assign({30, 10, 20, 10, -29218});
    EXPECT_FALSE(dates.empty());
    for (double d : {30.0, 10.0, 20.0, -29218.0}) EXPECT_TRUE(dates.contains(d)) << d;
    for (double d : {0.0, 15.0, 31.0, 10.5, -29219.0}) EXPECT_FALSE(dates.contains(d)) << d;

    struct Step {
        double added;
        std::vector<double> nowKnown;
    };
    const Step steps[] = {
        {40, {40}},              // after the newest
        {15, {15, 40}},          // between two on file
        {-30000, {-30000, 15}},  // before the oldest
        {20, {20}},              // already known: no change
        {15, {15}},              // added twice
        {41, {41, 40, 15}},      // after the newest again, the earlier ones still known
    };
    for (const Step& s : steps) {
        dates.insert(s.added);
        for (double d : s.nowKnown) EXPECT_TRUE(dates.contains(d)) << s.added << ": " << d;
    }
    for (double d : {16.0, 39.0, 42.0, -29999.0}) EXPECT_FALSE(dates.contains(d)) << d;
}

// A file listing the newest day first: every day after the first comes below the newest, far
// more of them than the out-of-order dates are held apart before they are merged in.
TEST(KnownDates, ManyDatesAddedNewestFirstAreAllKnownAndNoOthers) {
    KnownDates dates;
    dates.assign({2, 4, 6});
    for (double d = 2000; d >= 8; d -= 2) dates.insert(d);
    for (double d = 1001; d >= 7; d -= 2) dates.insert(d);  // the odd ones between them
    dates.insert(600);                                      // once more, after the merges
    for (double d = 2; d <= 2000; d += 2) EXPECT_TRUE(dates.contains(d)) << d;
    for (double d = 7; d <= 1001; d += 2) EXPECT_TRUE(dates.contains(d)) << d;
    for (double d : {1.0, 3.0, 5.0, 1003.0, 1999.0, 2001.0, 600.5})
        EXPECT_FALSE(dates.contains(d)) << d;
}

TEST(KnownDates, AFreshSetTakesItsFirstDateAndAssignForgetsWhatWasAdded) {
    KnownDates dates;
    dates.insert(7);
    EXPECT_TRUE(dates.contains(7));
    dates.insert(3);
    EXPECT_TRUE(dates.contains(3));
    dates.assign({1});
    EXPECT_TRUE(dates.contains(1));
    EXPECT_FALSE(dates.contains(3));
    EXPECT_FALSE(dates.contains(7));
    dates.assign({});
    EXPECT_TRUE(dates.empty());
}

}  // namespace
}  // namespace vantrel
