// Every writing operation of the database, run once per file step with that step failing, and
// once per step in a child process killed at that step (support/every_step.h): the files
// afterwards (after the next start) are exactly the old ones or the new ones, and a failure
// that kept the old ones was reported. Each runs over plain files and again with hostile files
// in place: a stale "temp.$$$" that is a link to a file outside, or to a device, and data files
// that are links into another folder.
#include "support/every_step.h"

#include <filesystem>
#include <functional>

#include "db/database.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "db/record_deletion.h"
#include "db/reindex.h"
#include "db/session.h"
#include "db/split_adjustment.h"
#include "db/splits_journal.h"
#include "db/startup_check.h"
#include "db/stock_deletion.h"
#include "db_fixture.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

enum class Hostile {
    None,
    TempLinkedOutside,
    TempLinkedToDevice,
    DataFilesLinked,
    IndexIsDevice,
    PricesAreDevice
};

const char* hostileName(Hostile h) {
    switch (h) {
        case Hostile::None:
            return "plain files";
        case Hostile::TempLinkedOutside:
            return "temp.$$$ linked to a file outside";
        case Hostile::TempLinkedToDevice:
            return "temp.$$$ linked to /dev/null";
        case Hostile::DataFilesLinked:
            return "stock.idx and ZED.pce linked into another folder";
        case Hostile::IndexIsDevice:
            return "stock.idx linked to /dev/zero";
        case Hostile::PricesAreDevice:
            return "ZED.pce linked to /dev/null";
    }
    return "?";
}

class EveryStep : public DbTest, public EveryStepHarness {
  protected:
    void TearDown() override {
        platform::setFileOpHook({});
        DbTest::TearDown();
    }
    std::string start() const { return dir.path().string(); }
    std::string root() const override { return start(); }

    // A database of the market index and two stocks, unsorted, with prices, and its settings;
    // the hostile files of `hostile` put in place.
    void writeDatabase() override {
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        fs::create_directory(data());
        writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zed", "ZED"),
                    StockEntry::padded("Alpha", "ALP")});
        writePrices("ZED", {price("01-06-1994", 5266), price("02-06-1994", 5267),
                            price("03-06-1994", 5268)});
        writePrices("ALP", {price("01-06-1994", 5266)});
        StartupSettings s;
        s.Country = 27;
        s.DataPath = data();
        s.SortOrder = 'N';
        auto b = s.encode();
        writeFileBytes(start() + "/startup.dat", std::string(b.begin(), b.end()));
        placeHostileFiles();
        session.State.Settings = s;
        prompts.shown.clear();
        prompts.answers.clear();
    }
    void placeHostileFiles() const {
        const fs::path outside = dir.path() / "outside";
        switch (hostile) {
            case Hostile::None:
                break;
            case Hostile::TempLinkedOutside:
                fs::create_directory(outside);
                writeFileBytes((outside / "victim").string(), "not to be overwritten");
                fs::create_symlink(outside / "victim", data() + "temp.$$$");
                fs::create_symlink(outside / "victim", start() + "/temp.$$$");
                break;
            case Hostile::TempLinkedToDevice:
                fs::create_symlink("/dev/null", data() + "temp.$$$");
                fs::create_symlink("/dev/null", start() + "/temp.$$$");
                break;
            case Hostile::DataFilesLinked:
                fs::create_directory(outside);
                for (const char* name : {"stock.idx", "ZED.pce"}) {
                    fs::rename(data() + name, outside / name);
                    fs::create_symlink(outside / name, data() + name);
                }
                break;
            case Hostile::IndexIsDevice:
                fs::remove(data() + "stock.idx");
                fs::create_symlink("/dev/zero", data() + "stock.idx");
                break;
            case Hostile::PricesAreDevice:
                fs::remove(data() + "ZED.pce");
                fs::create_symlink("/dev/null", data() + "ZED.pce");
                break;
        }
    }
    // A start that finds no startup.dat and offers the first run works too.
    bool nextStartWorks() override {
        prompts.answers.clear();
        prompts.shown.clear();
        const bool noSettings = !fs::exists(start() + "/startup.dat");
        const bool ready = RunStartupCheck(session.State) == StartupOutcome::Ready;
        return ready || (noSettings && !prompts.shown.empty() &&
                         prompts.shown.front().text.rfind("Cannot find startup file", 0) == 0);
    }
    bool failureReported() const override {
        for (const auto& m : prompts.messages()) {
            if (m.text.rfind("*** I/O Error #", 0) == 0) return true;
        }
        return false;
    }
    bool messageShown(const std::string& text) const override {
        for (const auto& m : prompts.messages()) {
            if (m.text == text) return true;
        }
        return false;
    }
    // The operation over plain files and over each kind of hostile file; then with each data
    // file it works on (`devices`) a device, which it refuses.
    void checkWithHostileFiles(const Operation& op, std::initializer_list<Hostile> devices) {
        for (Hostile h : {Hostile::None, Hostile::TempLinkedOutside, Hostile::TempLinkedToDevice,
                          Hostile::DataFilesLinked}) {
            SCOPED_TRACE(hostileName(h));
            hostile = h;
            const std::string name = std::string(op.name) + ", " + hostileName(h);
            checkEveryStep({name.c_str(), op.run, op.between, op.normalise});
        }
        for (Hostile h : devices) {
            hostile = h;
            const std::string name = std::string(op.name) + ", " + hostileName(h);
            // Without an index the program cannot go on: the start names the damage and ends.
            checkRefusedAsDamaged({name.c_str(), op.run}, h != Hostile::IndexIsDevice);
        }
        hostile = Hostile::None;
    }

    Hostile hostile = Hostile::None;
};

TEST_F(EveryStep, ReindexLeavesTheOldOrTheSortedIndex) {
    checkWithHostileFiles({"re-index", [this] { ReindexStocks(session.State); }},
                          {Hostile::IndexIsDevice});
}

TEST_F(EveryStep, DeletingAStockRemovesItAndItsPricesOrNeither) {
    // A linked price file is set aside as the link itself. A kill before the index is rewritten
    // leaves the link under the set-aside name, which the start never renames back (a link
    // planted there would become the stock's prices): it says so and leaves the files as they
    // are, the link's target untouched.
    const auto linkLeftAside = [this](const Files& now, const Files& old, const Files&) {
        if (hostile != Hostile::DataFilesLinked) return false;
        Files aside = old;
        const auto link = aside.find(data() + "ZED.pce");
        if (link == aside.end()) return false;
        aside[data() + "ZED.pce.deleted"] = link->second;
        aside.erase(link);
        return now == aside && messageShown(
                                   "ZED.pce.deleted is a link, not a price file set "
                                   "aside: it is left as it is.");
    };
    checkWithHostileFiles(
        {"delete stock",
         [this] { CheckIO(session.State, DeleteStockRecord(session.State, 1, "ZED   ")); },
         linkLeftAside},
        {Hostile::IndexIsDevice, Hostile::PricesAreDevice});
}

TEST_F(EveryStep, DeletingPricesOfADateLeavesTheOldOrTheNewFile) {
    checkWithHostileFiles(
        {"delete prices",
         [this] { CheckIO(session.State, DeletePricesOfDate(priceFile("ZED"), "02-06-1994")); }},
        {Hostile::PricesAreDevice});
}

TEST_F(EveryStep, InsertingAPriceAtItsPlaceOrAtTheEndLeavesTheOldOrTheNewFile) {
    for (double serial : {5265.0, 5270.0}) {
        checkWithHostileFiles({serial < 5266 ? "add prices (insert)" : "add prices (append)",
                               [serial, this] {
                                   session.State.CurrentStock = StockEntry::padded("Zed", "ZED");
                                   BindPriceFile(session.State);
                                   if (!CheckIO(session.State, session.State.PriceFile.open()))
                                       return;
                                   session.State.NewPriceRecord = DataFolder::price("x", serial);
                                   (void)InsertPriceRecord(session.State, session.State.PriceFile,
                                                           session.State.NewPriceRecord);
                                   session.State.PriceFile.close();
                               }},
                              {Hostile::PricesAreDevice});
    }
}

TEST_F(EveryStep, AdjustingForASplitLeavesTheOldOrTheNewFile) {
    // The prices adjusted but the journal line not yet appended (the journal not made, or made
    // empty): the adjustment is done, only its record is missing (and the failure reported).
    const auto adjustedNotJournaled = [this](const Files& now, const Files& old,
                                             const Files& done) {
        const std::string journal = data() + "splits.log";
        Files mixed = done;
        mixed.erase(journal);
        Files seen = now;
        if (seen.count(journal) && seen.at(journal).empty()) seen.erase(journal);
        return seen == mixed && old.count(journal) == 0;
    };
    checkWithHostileFiles({"split",
                           [this] {
                               SplitPlan plan;
                               CheckIO(session.State,
                                       AdjustForSplit(session.State, session.Clock.today(), "ZED",
                                                      5268, {2, 1}, WriteMode::Write, plan));
                           },
                           adjustedNotJournaled},
                          {Hostile::PricesAreDevice});
}

// The first run over an old database: the next start either finds the whole new database and
// its settings, or finds no startup.dat and offers the first run again (which builds the
// database anew whatever a cut-short run left of it).
TEST_F(EveryStep, AFirstRunLeavesTheNewDatabaseOrOffersItselfAgain) {
    ScopedCwd cwd(dir.path());
    const auto noSettings = [this](const Files& now, const Files&, const Files&) {
        return now.count(start() + "/startup.dat") == 0;
    };
    const auto firstRun = [this] {
        fs::remove(start() + "/startup.dat");
        prompts.answers = {true, true};
        prompts.details = {StartupDetails{"data", 27}};
        (void)RunStartupCheck(session.State);
        prompts.answers.clear();
    };
    // The sample's prices are drawn afresh each run: their dates and number are compared.
    const auto sampleDates = [](Files& f) {
        for (auto& [name, bytes] : f) {
            if (!name.ends_with(".pce")) continue;
            std::string dates;
            for (std::size_t at = 0; at + PriceRecord::Size <= bytes.size();
                 at += PriceRecord::Size)
                dates += bytes.substr(at, 11);
            bytes = dates + " +" + std::to_string(bytes.size() % PriceRecord::Size);
        }
    };
    for (Hostile h : {Hostile::None, Hostile::TempLinkedOutside, Hostile::TempLinkedToDevice}) {
        SCOPED_TRACE(hostileName(h));
        hostile = h;
        const std::string name = std::string("first run, ") + hostileName(h);
        const Tally t = checkEveryStep({name.c_str(), firstRun, noSettings, sampleDates});
        EXPECT_GT(t.steps, 10);
    }
}

}  // namespace
}  // namespace vantrel::test
