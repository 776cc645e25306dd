// Two real programs on one database, each in a process of its own: an import from the command
// line while the menu program starts, while the user confirms the User Defined layout, and two
// menu programs deleting stocks at once. Every fsync of the import is slowed down through the
// file seam, so that the programs overlap. Each case runs many trials with a random interleaving
// (VANTREL_TWO_PROGRAM_TRIALS sets how many); none may lose a record, put one in the wrong
// file or report what did not happen.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "cli/command_line.h"
#include "db/dates.h"
#include "db/startup_settings.h"
#include "db/text_field.h"
#include "db/user_layout.h"
#include "platform/file_seam.h"
#include "shell/run_program.h"
#include "support/data_folder.h"
#include "support/writer_lock_probe.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kStocks = 10;
constexpr int kOldDays = 30;   // on file before the import: days 100 .. 129
constexpr int kNewDays = 20;   // imported after them: days 130 .. 149
constexpr int kEarlyDays = 5;  // imported before them: days 50 .. 54 (the file is rewritten)
constexpr int kSlowSyncMicros = 2000;

int trials() {
    const char* text = std::getenv("VANTREL_TWO_PROGRAM_TRIALS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 12;
}

std::string ticker(int stock) {
    return "S" + std::to_string(10 + stock);
}

// A record's volume tells which stock and day it was made for.
std::int32_t volumeOf(int stock, int day) {
    return (stock + 1) * 100000 + day;
}

PriceRecord dayRecord(int stock, int day) {
    const double serial = 35000 + day;
    const CalendarDay c = *DateOfSerial(serial);
    PriceRecord r = DataFolder::price(FormatDate(DateOrder::DayFirst, c.year, c.month, c.day),
                                      serial, 10 + stock);
    r.Volume = volumeOf(stock, day);
    return r;
}

std::string isoDate(int day) {
    return IsoDateOfSerial(35000 + day);
}

const UserLayout kLayout{"YYYY-MM-DD", "2", "1", "", "", "3", "4", UserLayout::CommaDelimited};
const UserLayout kConfirmedLayout{"YYYY-MM-DD", "2", "1", "", "", "3", "", 1};

// What one case's trials found, for the report at the end.
struct Findings {
    int trials = 0;
    int overlapped = 0;  // the second program started while the first held the lock
    int recordsLost = 0;
    int recordsMisplaced = 0;
    int falseReports = 0;
};

void print(const char* name, const Findings& f) {
    std::printf(
        "[ trials   ] %s: %d trials, %d overlapping; %d records lost, %d in the wrong "
        "file, %d untrue reports\n",
        name, f.trials, f.overlapped, f.recordsLost, f.recordsMisplaced, f.falseReports);
}

class TwoPrograms : public ::testing::Test, public DataFolder {
  protected:
    void SetUp() override { setenv("VANTREL_LOCK_WAIT", "60", 1); }
    void TearDown() override { unsetenv("VANTREL_LOCK_WAIT"); }

    // A fresh start folder: startup.dat, the index of the market index and kStocks stocks with
    // kOldDays each, user.def, the import file, and what a crash left for the start to repair
    // (a working copy, a record cut short, a mark of a file out of order).
    void writeDatabase() {
        fs::remove_all(dir.path());
        fs::create_directories(dataDir);
        StartupSettings s;
        s.DataPath = dataDir;
        s.SortOrder = 'T';
        s.DateFormat = 0;
        const StartupSettings::Bytes settings = s.encode();
        writeFileBytes(dir.prefix() + "startup.dat", std::string(settings.begin(), settings.end()));
        std::vector<StockEntry> entries{StockEntry::padded("Market Index", "######")};
        for (int i = 0; i < kStocks; ++i) {
            entries.push_back(StockEntry::padded("Stock " + ticker(i), ticker(i)));
            std::vector<PriceRecord> old;
            for (int d = 100; d < 100 + kOldDays; ++d) old.push_back(dayRecord(i, d));
            writePrices(ticker(i), old);
        }
        writeIndex(entries);
        const auto layout = kLayout.encode();
        writeFileBytes(dataDir + UserLayoutFileName, std::string(layout.begin(), layout.end()));
        std::ostringstream lines;
        for (int d = 130; d < 130 + kNewDays; ++d) {
            for (int i = 0; i < kStocks; ++i) {
                lines << ticker(i) << "," << isoDate(d) << "," << 10 + i << "," << volumeOf(i, d)
                      << "\n";
                if (d - 130 < kEarlyDays) {
                    lines << ticker(i) << "," << isoDate(50 + d - 130) << "," << 10 + i << ","
                          << volumeOf(i, 50 + d - 130) << "\n";
                }
            }
        }
        writeFileBytes(dir.prefix() + "quotes.csv", lines.str());
        writeFileBytes(dataDir + "temp.$$$", "left by a crash");
        writeFileBytes(priceFile(ticker(0)), readFileBytes(priceFile(ticker(0))) + "cut");
        writeFileBytes(priceFile(ticker(1)) + ".unsorted", "");
    }

    // `vantrel import layout quotes.csv` in a child process whose every fsync takes longer.
    pid_t startImport() {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child != 0) return child;
        platform::setFileOpHook([](platform::FileOp op, const std::string&) {
            if (op == platform::FileOp::Sync) ::usleep(kSlowSyncMicros);
            return 0;
        });
        const std::vector<std::string> args{"-C", dir.path().string(), "import", "layout",
                                            dir.prefix() + "quotes.csv"};
        std::ostringstream out, err;
        const int code = cli::RunCommandLine(args, out, err);
        writeFileBytes(dir.prefix() + "import.err", err.str());
        std::fflush(nullptr);
        ::_exit(code);
    }

    // The import's exit code once it ends.
    static int waitFor(pid_t child) {
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    // The menu program in this process on the headless screen, from its start to Alt+X.
    int runMenu(ui::HeadlessBackend& term) {
        ScopedCwd in(dir.path());
        return RunVantrel(term);
    }

    // Every price file against what the import was to give: the old records and every new one,
    // each in its own stock's file, in date order.
    void checkPriceFiles(Findings& f, bool importSucceeded) {
        for (int i = 0; i < kStocks; ++i) {
            SCOPED_TRACE(ticker(i));
            const std::string bytes = readFileBytes(priceFile(ticker(i)));
            const bool whole = bytes.size() % PriceRecord::Size == 0;
            EXPECT_TRUE(whole || i == 0) << "not whole records";
            std::set<std::int32_t> expected;
            for (int d = 100; d < 100 + kOldDays; ++d) expected.insert(volumeOf(i, d));
            if (importSucceeded) {
                for (int d = 130; d < 130 + kNewDays; ++d) expected.insert(volumeOf(i, d));
                for (int d = 50; d < 50 + kEarlyDays; ++d) expected.insert(volumeOf(i, d));
            }
            std::set<std::int32_t> found;
            double last = -1;
            for (const PriceRecord& r : decodeRecords<PriceRecord>(bytes)) {
                if (r.Volume / 100000 != i + 1) ++f.recordsMisplaced;
                EXPECT_GE(r.DateSerial, last) << "out of date order";
                last = r.DateSerial;
                EXPECT_TRUE(found.insert(r.Volume).second) << "twice: " << r.DateText;
            }
            for (std::int32_t v : expected) {
                if (!found.count(v)) ++f.recordsLost;
            }
        }
        const std::string err = readFileBytes(dir.prefix() + "import.err");
        const std::string added =
            std::to_string(kStocks * (kNewDays + kEarlyDays)) + " records added";
        if (importSucceeded && err.find(added) == std::string::npos) ++f.falseReports;
        for (const auto& e : fs::directory_iterator(dataDir)) {
            const std::string name = e.path().filename().string();
            EXPECT_FALSE(name.ends_with(".$$$") && name != "temp.$$$") << "left: " << name;
        }
    }

    std::mt19937 random{24};
};

// Issue: the menu's start repaired the files an import was still writing, and both used one
// working copy.
TEST_F(TwoPrograms, TheMenuStartingDuringAnImportLosesNoRecord) {
    Findings f;
    for (int t = 0; t < trials(); ++t) {
        SCOPED_TRACE("trial " + std::to_string(t));
        writeDatabase();
        const pid_t import = startImport();
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
        if (!lockIsFree(dataDir)) ++f.overlapped;
        ui::HeadlessBackend term{80, 25};
        term.keys("Alt+X");
        EXPECT_EQ(runMenu(term), 0);
        const int code = waitFor(import);
        EXPECT_EQ(code, 0) << readFileBytes(dir.prefix() + "import.err");
        if (code != 0) ++f.falseReports;
        checkPriceFiles(f, code == 0);
        ++f.trials;
    }
    print("menu start during an import", f);
    EXPECT_EQ(f.recordsLost + f.recordsMisplaced + f.falseReports, 0);
    EXPECT_GT(f.overlapped, 0) << "the programs never overlapped";
}

// Issue: confirming the layout wrote user.def through the import's working copy.
TEST_F(TwoPrograms, ALayoutConfirmedDuringAnImportIsKeptAndLosesNoRecord) {
    Findings f;
    for (int t = 0; t < trials(); ++t) {
        SCOPED_TRACE("trial " + std::to_string(t));
        writeDatabase();
        const pid_t import = startImport();
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
        if (!lockIsFree(dataDir)) ++f.overlapped;
        ui::HeadlessBackend term{80, 25};
        // The volume field is emptied: the layout written differs from the one on file.
        term.keys("Alt+4 Tab Tab Tab Tab Tab Tab Backspace Alt+O")
            .expect([](ui::HeadlessBackend& t) {
                EXPECT_TRUE(t.contains("Select Stock Data File")) << t.dump();
            })
            .keys("Esc Alt+X");
        EXPECT_EQ(runMenu(term), 0);
        const int code = waitFor(import);
        EXPECT_EQ(code, 0) << readFileBytes(dir.prefix() + "import.err");
        if (code != 0) ++f.falseReports;
        checkPriceFiles(f, code == 0);
        const std::string layout = readFileBytes(dataDir + UserLayoutFileName);
        const auto confirmed = kConfirmedLayout.encode();
        EXPECT_EQ(layout, std::string(confirmed.begin(), confirmed.end()));
        ++f.trials;
    }
    print("layout confirmed during an import", f);
    EXPECT_EQ(f.recordsLost + f.recordsMisplaced + f.falseReports, 0);
    EXPECT_GT(f.overlapped, 0) << "the programs never overlapped";
}

// Issue: program A deleted the stock at the position it had picked, after B had deleted another.
TEST_F(TwoPrograms, TwoMenusDeletingStocksDeleteWhatEachChose) {
    Findings f;
    for (int t = 0; t < trials(); ++t) {
        SCOPED_TRACE("trial " + std::to_string(t));
        writeDatabase();
        fs::remove(dataDir + "temp.$$$");
        const int a = std::uniform_int_distribution<int>(0, kStocks - 1)(random);
        const int b = std::uniform_int_distribution<int>(0, kStocks - 1)(random);
        auto picking = [](int stock) {
            std::string keys = "Alt+D";
            for (int i = 0; i < stock; ++i) keys += " Down";
            return keys + " Enter";
        };
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::fflush(nullptr);
        const pid_t other = ::fork();
        if (other == 0) {
            char byte = 0;
            if (::read(go[0], &byte, 1) != 1) ::_exit(3);
            ui::HeadlessBackend term{80, 25};
            term.keys(picking(b) + " y Enter Alt+X");
            ::_exit(runMenu(term));
        }
        ::close(go[0]);
        ui::HeadlessBackend term{80, 25};
        std::string told;
        term.keys(picking(a))
            .expect([&](ui::HeadlessBackend& screen) {
                EXPECT_TRUE(screen.contains("Are you sure?")) << screen.dump();
                // B deletes its stock while A's question waits.
                ++f.overlapped;
                EXPECT_EQ(::write(go[1], "g", 1), 1);
                EXPECT_EQ(waitFor(other), 0);
            })
            .keys("y")
            .expect([&](ui::HeadlessBackend& screen) {
                if (screen.contains("The stock has been deleted.")) told = "deleted";
                if (screen.contains("The stock list has changed - please choose again")) {
                    told = "changed";
                }
            })
            .keys("Enter Alt+X");
        EXPECT_EQ(runMenu(term), 0);
        ::close(go[1]);
        const std::vector<StockEntry> index = readIndex();
        std::set<std::string> listed;
        for (const StockEntry& e : index) listed.insert(trimTrailingBlanks(e.Ticker));
        for (int i = 0; i < kStocks; ++i) {
            const bool gone = i == a || i == b;
            const bool inList = listed.count(ticker(i)) != 0;
            const bool hasFile = fs::exists(priceFile(ticker(i)));
            if (inList == gone || hasFile == gone) ++f.recordsLost;
            EXPECT_EQ(inList, !gone)
                << ticker(i) << " (A chose " << ticker(a) << ", B " << ticker(b) << ")";
            EXPECT_EQ(hasFile, !gone) << ticker(i);
        }
        const std::string truth = a == b ? "changed" : "deleted";
        if (told != truth) ++f.falseReports;
        EXPECT_EQ(told, truth);
        for (const auto& e : fs::directory_iterator(dataDir)) {
            EXPECT_FALSE(e.path().string().ends_with(".deleted")) << e.path();
        }
        ++f.trials;
    }
    print("two menus deleting stocks", f);
    EXPECT_EQ(f.recordsLost + f.falseReports, 0);
}

}  // namespace
}  // namespace vantrel::test
