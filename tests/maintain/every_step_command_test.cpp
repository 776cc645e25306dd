// The writing commands of the menus run once per file step with that step failing and once per
// step killed there (support/every_step.h), in a headless session whose boxes close by
// themselves once the typed answers are used up: the files afterwards, once the next start has
// repaired them, are the old ones or the new ones, and a failure is reported. A stale
// "temp.$$$" linked to a file outside the data folder is in place for every one.
#include <algorithm>
#include <filesystem>

#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/program_state.h"
#include "db/session.h"
#include "db/startup_check.h"
#include "import/import_commands.h"
#include "maintain/add_prices.h"
#include "maintain/add_stock.h"
#include "maintain/delete_prices.h"
#include "maintain/market_index_update.h"
#include "maintain/sort_order.h"
#include "platform/io_result.h"
#include "reports/history_file.h"
#include "session_fixture.h"
#include "shell/colour_options_command.h"
#include "support/every_step.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class CommandEveryStep : public MaintainSession, public EveryStepHarness {
  protected:
    CommandEveryStep() {
        Prompts p;
        p.showMessage = [this](const std::string& text, const std::string&) {
            messages.push_back(text);
        };
        session.State.UserPrompts = std::move(p);
    }
    ~CommandEveryStep() override { platform::setFileOpHook({}); }
    std::string root() const override { return dir.path().string(); }
    void writeDatabase() override {
        term.dropScript();
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        fs::create_directory(data());
        writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zed", "ZED"),
                    StockEntry::padded("Alpha", "ALP")});
        writePrices("######", {price("01-07-1994", 5266)});
        writePrices("ZED", {price("01-07-1994", MakeDateSerial(1994, 7, 1))});
        writeFileBytes(data() + "ZED.HST", "the history written before\r\n");
        session.State.Settings.ColourChoice = 1;
        session.State.Settings.SortOrder = 'N';
        auto b = session.State.Settings.encode();
        writeFileBytes(root() + "/startup.dat", std::string(b.begin(), b.end()));
        fs::create_directory(dir.path() / "outside");
        writeFileBytes((dir.path() / "outside" / "victim").string(), "not to be overwritten");
        fs::create_symlink(dir.path() / "outside" / "victim", data() + "temp.$$$");
        fs::create_symlink(dir.path() / "outside" / "victim", root() + "/temp.$$$");
        if (!device.empty()) {
            fs::remove(data() + device);
            fs::create_symlink(device.ends_with(".idx") ? "/dev/zero" : "/dev/null",
                               data() + device);
        }
        messages.clear();
    }
    bool nextStartWorks() override {
        const StartupSettings kept = session.State.Settings;
        const bool ready = RunStartupCheck(session.State) == StartupOutcome::Ready;
        session.State.Settings = kept;
        return ready;
    }
    bool failureReported() const override {
        for (const auto& m : messages) {
            if (m.rfind("*** I/O Error #", 0) == 0) return true;
        }
        return false;
    }
    bool messageShown(const std::string& text) const override {
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }
    // The command with the data file `name` a link to a device (stock.idx to /dev/zero, a
    // price file to /dev/null): refused before anything is written.
    void checkRefusedOverDevice(const std::string& name, const Operation& op) {
        device = name;
        checkRefusedAsDamaged(op, !name.ends_with(".idx"));
        device.clear();
    }
    void check(const Operation& op) {
        const Tally t = checkEveryStep(op);
        EXPECT_GT(t.steps, 1);
    }

    std::vector<std::string> messages;
    std::string device;  // the data file that writeDatabase() makes a link to a device
};

// Only the named file differs from the old files: it is `old` with whole records appended.
bool appendedTo(const std::string& name, const EveryStepHarness::Files& now,
                const EveryStepHarness::Files& old, std::size_t recordSize) {
    for (const auto& [n, bytes] : now) {
        const auto o = old.find(n);
        if (n != name) {
            if (o == old.end() || o->second != bytes) return false;
        } else if (o == old.end() || bytes.rfind(o->second, 0) != 0 ||
                   bytes.size() % recordSize != 0) {
            return false;
        }
    }
    return now.size() == old.size();
}

TEST_F(CommandEveryStep, AddingAStockAppendsItsEntryAndSortsTheIndex) {
    // Appended but not yet sorted in: the next Re-index puts it in place.
    check({"add stock",
           [this] {
               term.keys("'Beta' Tab 'BET' Enter");
               AddStockCommand(session);
           },
           [this](const Files& now, const Files& old, const Files&) {
               return appendedTo(data() + "stock.idx", now, old, StockEntry::Size);
           }});
}

TEST_F(CommandEveryStep, ADeviceUnderTheIndexsNameIsRefusedBeforeAnyWrite) {
    checkRefusedOverDevice("stock.idx", {"add stock", [this] {
                                             term.keys("'Beta' Tab 'BET' Enter");
                                             AddStockCommand(session);
                                         }});
}

TEST_F(CommandEveryStep, ADeviceUnderThePriceFilesNameIsRefusedBeforeAnyWrite) {
    checkRefusedOverDevice("######.pce", {"market index update", [this] {
                                              term.keys("'123' Enter");
                                              UpdateMarketIndexCommand(session);
                                          }});
}

TEST_F(CommandEveryStep, UpdatingTheMarketIndexAppendsTodaysRecordOrNothing) {
    check({"market index update", [this] {
               term.keys("'123' Enter");
               UpdateMarketIndexCommand(session);
           }});
}

TEST_F(CommandEveryStep, AddingPricesAppendsThemOrRewritesTheFileWithThemInPlace) {
    // Zed's one record is of 01-07-1994: a later day is appended, an earlier one put before it.
    for (const char* date : {"02-07-1994", "30-06-1994"}) {
        SCOPED_TRACE(date);
        check({"add prices", [this, date] {
                   term.keys(std::string("Enter '") + date +
                             "' Enter '11' Tab '9' Tab '10' Tab '500' Enter");
                   AddPricesCommand(session);
               }});
    }
}

TEST_F(CommandEveryStep, DeletingPricesRewritesThePriceFileWhole) {
    check({"delete prices", [this] {
               term.keys("Down Enter Enter Alt+Y");
               DeletePricesCommand(session);
           }});
}

TEST_F(CommandEveryStep, ConfirmingTheUserDefinedLayoutRewritesUserDefWhole) {
    check({"user-defined layout", [this] {
               term.keys("'YYYY-MM-DD' Tab '2' Tab '1' Tab Tab Tab '3' Alt+O Esc");
               UserDefinedImportCommand(session);
           }});
}

TEST_F(CommandEveryStep, ChangingTheSortOrderRewritesTheSettingsThenTheIndex) {
    // The settings written, the index not yet sorted by ticker: the next Re-index sorts it.
    check({"sort order",
           [this] {
               term.keys("Down Enter");
               SortOrderCommand(session);
           },
           [this](const Files& now, const Files& old, const Files& done) {
               const std::string settings = root() + "/startup.dat";
               Files mixed = old;
               mixed[settings] = done.at(settings);
               return now == mixed;
           }});
}

TEST_F(CommandEveryStep, SavingTheColoursRewritesTheSettingsWhole) {
    check({"colours", [this] { (void)SaveColourChoice(session.State, 3); }});
}

TEST_F(CommandEveryStep, WritingTheHistoryFileReplacesItWhole) {
    check({"history file", [this] {
               const auto written = writeHistoryFile(session.State, data() + "ZED.HST",
                                                     {"Zed", "01-07-1994  10.00"});
               if (written) CheckIO(session.State, *written);
           }});
}

}  // namespace
}  // namespace vantrel::test
