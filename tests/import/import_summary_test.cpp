// The closing texts: the Part's message first, then the counts; the failure with its file; the
// lines of the skipped-lines list, short enough for its box on an 80-column screen.
#include "import/import_summary.h"

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

TEST(ImportSummary, CountsFollowTheMessageAndFailuresNameTheFile) {
    ImportResult r;
    r.opened = true;
    r.added = 1;
    EXPECT_EQ(ImportSummaryText(r), "New price(s) successfully added.\r\r1 record added\r");
    EXPECT_EQ(ImportSummaryText(r, "Big Hill Mining Co. (BHM)"),
              "New price(s) successfully added.\r\r1 record added to Big Hill Mining Co. (BHM)\r");

    r.added = 12;
    r.skipped[static_cast<std::size_t>(SkipReason::BadDate)] = 1;
    r.skipped[static_cast<std::size_t>(SkipReason::AlreadyOnFile)] = 2;
    for (const char* t : {"A", "B", "C", "D", "E", "F", "G"}) r.tickersNotInList.push_back({t, 1});
    EXPECT_EQ(ImportSummaryText(r),
              "New price(s) successfully added.\r\r12 records added\r3 lines skipped:\r"
              "  1 bad date\r  2 already on file\r"
              "7 tickers not in the stock list:\r  A B C D E F ...\r");

    r.ioError = 101;
    r.ioErrorFile = "/data/BHM.pce";
    EXPECT_EQ(ImportFailureText(r),
              "*** I/O Error #101 : Disk Full\r/data/BHM.pce\r12 records were added before it.\r");
}

TEST(ImportSummary, EveryTickerNotInTheStockListIsListedWithItsLines) {
    ImportResult r;
    r.opened = true;
    for (int i = 1; i <= 40; ++i) r.tickersNotInList.push_back({"N" + std::to_string(i), i * 10});
    EXPECT_FALSE(NamesEveryUnlistedTicker(r));
    EXPECT_EQ(UnlistedTickerItem(r, 1), "N1            10");
    EXPECT_EQ(UnlistedTickerItem(r, 40), "N40          400");
    EXPECT_EQ(UnlistedTickerItem(r, 41), "");
    EXPECT_EQ(UnlistedTickerItem(r, 0), "");
    r.tickersNotInList.resize(6);
    EXPECT_TRUE(NamesEveryUnlistedTicker(r));
    EXPECT_NE(ImportSummaryText(r).find("  N1 N2 N3 N4 N5 N6\r"), std::string::npos);
}

TEST(ImportSummary, SkippedLinesListTheirNumberReasonAndText) {
    ImportResult r;
    r.skippedLines = {{1, SkipReason::BadDate, "Date,Open"},
                      {123456, SkipReason::UnsafeTicker, std::string(255, 'x')},
                      {7, SkipReason::NoTicker, std::string("\x01\tA\0", 4)}};
    EXPECT_EQ(SkippedLineItem(r, 1), "     1 bad date        Date,Open");
    // The number takes 6 columns, a blank 1 and the reason 16, which leaves 33 of the 56 for the
    // line's text.
    EXPECT_EQ(SkippedLineItem(r, 2).size(), 56u);
    EXPECT_EQ(SkippedLineItem(r, 2).substr(0, 23), "123456 unsafe ticker   ");
    EXPECT_EQ(SkippedLineItem(r, 3), "     7 no ticker         A");  // control characters blank
    // Items count from 1, so 0 and 4 lie just outside the three lines and give an empty text.
    EXPECT_EQ(SkippedLineItem(r, 0), "");
    EXPECT_EQ(SkippedLineItem(r, 4), "");
}

}  // namespace
}  // namespace vantrel::test
