// The check of a whole database: a sound one found sound, each kind of damage found and named by
// its file and record, and the repair mending what the start mends and leaving the rest.
#include "db/database_check.h"

#include <filesystem>
#include <functional>

#include "db/dates.h"
#include "db/price_order.h"
#include "db/session.h"
#include "db/startup_settings.h"
#include "db_fixture.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class DatabaseCheckTest : public DbTest {
  public:
    void SetUp() override {
        DbTest::SetUp();
        StartupSettings s;
        s.Country = 27;
        s.DataPath = data();
        s.SortOrder = 'N';
        writeSettings(s);
        writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Alpha", "ALP"),
                    StockEntry::padded("Zed", "ZED")});
        writePrices("ZED", {day(1), day(2), day(3)});
        writePrices("######", {day(1)});
    }
    void writeSettings(const StartupSettings& s) const {
        const auto b = s.encode();
        writeFileBytes(dir.prefix() + "startup.dat", std::string(b.begin(), b.end()));
    }
    static PriceRecord day(int d) {
        return price(FormatDate(DateOrder::DayFirst, 1994, 6, d), MakeDateSerial(1994, 6, d),
                     10.0 + d);
    }
    static std::string describe(const DatabaseCheck& c) {
        std::string out;
        for (const CheckFinding& f : c.findings) {
            out += f.file + (f.record ? " #" + std::to_string(*f.record) : "") + ": " + f.problem +
                   (f.repairable ? " [repairable]" : "") + "\n";
        }
        return out;
    }
};

TEST_F(DatabaseCheckTest, ASoundDatabaseIsFoundSoundAndNothingIsWritten) {
    const auto before = readFileBytes(priceFile("ZED"));
    const DatabaseCheck c = CheckDatabase(session.State);
    EXPECT_TRUE(c.sound()) << describe(c);
    EXPECT_EQ(c.files, 4);    // startup.dat, stock.idx, two price files
    EXPECT_EQ(c.records, 8);  // 1 + 3 + 3 + 1
    EXPECT_EQ(readFileBytes(priceFile("ZED")), before);
}

TEST_F(DatabaseCheckTest, EachDamageIsFoundAndNamedAndTheRepairMendsOnlyWhatTheStartMends) {
    struct Case {
        const char* name;
        std::function<void(DatabaseCheckTest&)> damage;
        CheckFinding expected;  // the problem: a part of the text
        bool mended;
    };
    const auto prices = [](std::function<void(std::vector<PriceRecord>&)> change) {
        return [change](DatabaseCheckTest& t) {
            auto p = t.readPrices("ZED");
            change(p);
            t.writePrices("ZED", p);
        };
    };
    const Case cases[] = {
        {"settings cut short",
         [](DatabaseCheckTest& t) { writeFileBytes(t.dir.prefix() + "startup.dat", "short"); },
         {"startup.dat", {}, "holds 5 bytes, not 98", false},
         false},
        {"a data folder that is not there",
         [](DatabaseCheckTest& t) {
             StartupSettings s;
             s.DataPath = t.dir.prefix() + "gone/";
             s.SortOrder = 'N';
             t.writeSettings(s);
         },
         {"startup.dat", {}, "gone/ it names is not there", false},
         false},
        {"a sort order of neither kind",
         [](DatabaseCheckTest& t) {
             StartupSettings s;
             s.DataPath = t.data();
             s.SortOrder = 'X';
             t.writeSettings(s);
         },
         {"startup.dat", {}, "the sort order is neither N nor T", false},
         false},
        {"an index cut short",
         [](DatabaseCheckTest& t) {
             writeFileBytes(t.data() + "stock.idx", readFileBytes(t.data() + "stock.idx") + "abc");
         },
         {"stock.idx", {}, "ends in a record cut short (3 bytes)", true},
         true},
        {"an index missing, with OLD.IDX",
         [](DatabaseCheckTest& t) { fs::rename(t.data() + "stock.idx", t.data() + "OLD.IDX"); },
         {"stock.idx", {}, "is missing; OLD.IDX", true},
         true},
        {"the market index not first",
         [](DatabaseCheckTest& t) {
             t.writeIndex({StockEntry::padded("Alpha", "ALP"), StockEntry::padded("Zed", "ZED")});
         },
         {"stock.idx", 1, "the first record is not the market index", false},
         false},
        {"a ticker twice",
         [](DatabaseCheckTest& t) {
             t.writeIndex({StockEntry::padded("FTSE 100", "######"),
                           StockEntry::padded("Alpha", "ALP"), StockEntry::padded("Beta", "ALP")});
         },
         {"stock.idx", 3, "the ticker ALP is on file twice", false},
         false},
        {"a ticker in lower case",
         [](DatabaseCheckTest& t) {
             t.writeIndex(
                 {StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Alpha", "alp")});
         },
         {"stock.idx", 2, "the ticker alp is not in upper case", false},
         false},
        {"a ticker naming a file outside",
         [](DatabaseCheckTest& t) {
             t.writeIndex(
                 {StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Alpha", "../X")});
         },
         {"stock.idx", 2, "would name a file outside the data folder", false},
         false},
        {"an index out of its sort order",
         [](DatabaseCheckTest& t) {
             t.writeIndex({StockEntry::padded("FTSE 100", "######"),
                           StockEntry::padded("Zed", "ZED"), StockEntry::padded("Alpha", "ALP")});
         },
         {"stock.idx", {}, "is not in its sort order", true},
         true},
        {"a price file cut short",
         [](DatabaseCheckTest& t) {
             writeFileBytes(t.priceFile("ZED"), readFileBytes(t.priceFile("ZED")) + "x");
         },
         {"ZED.pce", {}, "ends in a record cut short (1 bytes)", true},
         true},
        {"a price file out of date order",
         prices([](auto& p) { std::swap(p[0], p[2]); }),
         {"ZED.pce", {}, "is not in date order", true},
         true},
        {"a second record of one day",
         prices([](auto& p) { p.push_back(p[2]); }),
         {"ZED.pce", 4, "a second record for 1994-06-03 (the first is record 3)", false},
         false},
        {"a low above the high",
         prices([](auto& p) { p[1].Low = p[1].High + 1; }),
         {"ZED.pce", 2, "the low is above the high", false},
         false},
        {"a close outside the day's range",
         prices([](auto& p) { p[1].Close = p[1].High + 1; }),
         {"ZED.pce", 2, "the close lies outside the day's low to high", false},
         false},
        {"a day number that is no date",
         prices([](auto& p) { p[0].DateSerial = 0.5; }),
         {"ZED.pce", 1, "the day number is no date", false},
         false},
        {"a date text of another day",
         prices([](auto& p) { p[0].DateText = "09-09-1999"; }),
         {"ZED.pce", 1, "the date text \"09-09-1999\" is not the day 1994-06-01", false},
         false},
        {"a price file no stock names",
         [](DatabaseCheckTest& t) { t.writePrices("OLD", {day(1)}); },
         {"OLD.pce", {}, "is a price file that no stock of the list names", false},
         false},
        {"a working copy",
         [](DatabaseCheckTest& t) { writeFileBytes(t.data() + "ZED.pce.$$$", "x"); },
         {"ZED.pce.$$$", {}, "is a working copy left by a cut-short change", true},
         true},
        {"a working copy of an earlier version",
         [](DatabaseCheckTest& t) { writeFileBytes(t.data() + "temp.$$$", "x"); },
         {"temp.$$$", {}, "is a working copy left by a cut-short change", true},
         true},
        {"a working copy beside startup.dat",
         [](DatabaseCheckTest& t) { writeFileBytes(t.dir.prefix() + "startup.dat.$$$", "x"); },
         {"startup.dat.$$$ (beside startup.dat)", {}, "is a working copy", true},
         true},
        {"the old index of a cut-short re-sort",
         [](DatabaseCheckTest& t) { writeFileBytes(t.data() + "OLD.IDX", ""); },
         {"OLD.IDX", {}, "is the old index left by a cut-short re-sort", true},
         true},
        {"a deletion cut short",
         [](DatabaseCheckTest& t) { writeFileBytes(t.data() + "GONE.pce.deleted", ""); },
         {"GONE.pce.deleted", {}, "of a deletion that a crash cut short", true},
         true},
        {"a sort cut short",
         [](DatabaseCheckTest& t) {
             auto p = t.readPrices("ZED");
             std::swap(p[0], p[1]);
             t.writePrices("ZED", p);
             writeFileBytes(UnsortedMarkFor(t.priceFile("ZED")), "");
         },
         {"ZED.pce.unsorted", {}, "marks a price file whose sort a crash cut short", true},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        fs::create_directory(data());
        SetUp();
        c.damage(*this);
        const DatabaseCheck found = CheckDatabase(session.State);
        bool named = false;
        for (const CheckFinding& f : found.findings) {
            named = named || (f.file == c.expected.file && f.record == c.expected.record &&
                              f.problem.find(c.expected.problem) != std::string::npos &&
                              f.repairable == c.expected.repairable);
        }
        EXPECT_TRUE(named) << describe(found);
        RepairDatabase(session.State);
        const DatabaseCheck after = CheckDatabase(session.State);
        if (c.mended) {
            EXPECT_TRUE(after.sound()) << describe(after);
        } else {
            EXPECT_EQ(describe(after), describe(found)) << "left as it was";
        }
    }
}

}  // namespace
}  // namespace vantrel::test
