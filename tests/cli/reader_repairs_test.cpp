// What a crash or another program leaves in a price file reads the same in every command: a
// record cut short at the end is taken back under the writers' lock (or read around when
// another program holds it), and a file marked out of date order is sorted under the lock (or
// read in date order without writing).
#include <filesystem>

#include "cli_fixture.h"
#include "db/price_order.h"
#include "support/file_bytes.h"
#include "support/writer_lock_probe.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class ReaderRepairs : public CliDatabase {
  protected:
    ReaderRepairs() {
        // Ninety days of 1993 in waves, the last one breaking out on heavy volume, so that the
        // advice is no mere HOLD.
        for (int i = 0; i < 90; ++i) {
            const int month = 4 + i / 30;
            const int d = i % 30 + 1;
            const int wave = i % 20 < 10 ? i % 20 : 20 - i % 20;
            const double close = i < 85 ? 10 + wave : 30 + i;
            PriceRecord r = price(TwoDigits(d) + "-" + TwoDigits(month) + "-1993",
                                  MakeDateSerial(1993, month, d), close);
            r.Volume = i < 85 ? 1000 : 5000;
            days.push_back(r);
        }
        writePrices("BHM", days);
    }

    // What the readers print for BHM, the chart's picture included.
    std::vector<std::string> outputs() const {
        std::vector<std::string> out;
        for (const auto& args :
             {std::vector<std::string>{"history", "BHM", "--csv"},
              std::vector<std::string>{"advice", "--csv"}, std::vector<std::string>{"stocks"}}) {
            const CliRun r = run(args);
            EXPECT_EQ(r.exitCode, 0) << args[0] << ": " << r.err;
            out.push_back(r.out);
        }
        const std::string png = dir.prefix() + "chart.png";
        const CliRun r = run({"chart", "line", "BHM", "--png", png});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        out.push_back(readFileBytes(png));
        fs::remove(png);
        return out;
    }

    std::vector<PriceRecord> days;
};

TEST_F(ReaderRepairs, ACutRecordOrAMarkedFileReadsAsTheWholeSortedFileInEveryCommand) {
    const std::vector<std::string> reference = outputs();
    ASSERT_NE(reference[1].find(",BUY"), std::string::npos) << reference[1];
    const std::string whole = readFileBytes(priceFile("BHM"));
    std::vector<PriceRecord> shuffled = days;
    std::swap(shuffled[3], shuffled[40]);
    std::swap(shuffled[10], shuffled[89]);
    struct Case {
        const char* name;
        std::string bytes;  // BHM.pce as a crash or another program left it
        bool marked;
    };
    const Case cases[] = {
        {"a record cut short at the end", whole + "cut", false},
        {"records out of date order, marked", encodeRecords(shuffled), true},
    };
    for (const Case& c : cases) {
        for (const bool busy : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (busy ? ", another program holding the lock" : ""));
            writeFileBytes(priceFile("BHM"), c.bytes);
            if (c.marked) writeFileBytes(UnsortedMarkFor(priceFile("BHM")), "");
            std::optional<ForeignHolder> holder;
            if (busy) holder.emplace(dataDir);
            EXPECT_EQ(outputs(), reference);
            if (busy) {
                // Nothing is written while another program may be at work on the file.
                EXPECT_EQ(readFileBytes(priceFile("BHM")), c.bytes);
                EXPECT_EQ(fs::exists(UnsortedMarkFor(priceFile("BHM"))), c.marked);
            } else {
                // The first command repaired it, as the menu program's start would.
                EXPECT_EQ(readFileBytes(priceFile("BHM")), whole);
                EXPECT_FALSE(fs::exists(UnsortedMarkFor(priceFile("BHM"))));
            }
            EXPECT_EQ(workingCopiesIn(dataDir), "");
        }
    }
}

// `stocks` and `history` leave the start's look at every price file to their reading: each
// takes back the cut record of a file it reads, by itself, before it reads it.
TEST_F(ReaderRepairs, EachReaderOfFewRecordsTakesBackACutRecordItselfBeforeReadingIt) {
    const std::string whole = readFileBytes(priceFile("BHM"));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"stocks", "--csv"},
          std::vector<std::string>{"history", "BHM", "--csv"}}) {
        const CliRun reference = run(args);
        ASSERT_EQ(reference.exitCode, 0) << reference.err;
        for (const bool busy : {false, true}) {
            SCOPED_TRACE(args[0] + (busy ? ", another program holding the lock" : ""));
            writeFileBytes(priceFile("BHM"), whole + "cut");
            std::optional<ForeignHolder> holder;
            if (busy) holder.emplace(dataDir);
            const CliRun r = run(args);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.out, reference.out);
            EXPECT_EQ(readFileBytes(priceFile("BHM")), busy ? whole + "cut" : whole);
        }
    }
}

}  // namespace
}  // namespace vantrel::test
