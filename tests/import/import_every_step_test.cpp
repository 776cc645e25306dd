// The imports, run once per file step with that step failing and once per step killed there
// (support/every_step.h). An import appends each record at once and sorts a file it put out of
// date order at the end, so what a cut-short import leaves (once the next start has repaired
// it) is every file whole records, in date order, holding its old records and some of the new
// ones; a failure is named in the import's account.
#include <algorithm>
#include <filesystem>

#include "db/dates.h"
#include "db/price_order.h"
#include "db/program_state.h"
#include "db/prompts.h"
#include "db/real6.h"
#include "db/session.h"
#include "db/startup_check.h"
#include "import/csv_import.h"
#include "import/quote_import.h"
#include "import_support.h"
#include "platform/io_result.h"
#include "support/data_folder.h"
#include "support/every_step.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class ImportEveryStep : public ::testing::Test, public DataFolder, public EveryStepHarness {
  protected:
    Session session;

    ImportEveryStep() {
        Prompts p;
        p.showMessage = [this](const std::string& text, const std::string&) {
            messages.push_back(text);
        };
        session.State.UserPrompts = std::move(p);
    }
    ~ImportEveryStep() override { platform::setFileOpHook({}); }
    std::string root() const override { return dir.path().string(); }
    void writeDatabase() override {
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        fs::create_directory(data());
        writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zed", "ZED"),
                    StockEntry::padded("Alpha", "ALP")});
        writePrices("ZED", {price("01-06-1995", MakeDateSerial(1995, 6, 1)),
                            price("02-06-1995", MakeDateSerial(1995, 6, 2))});
        session.State.StartDir = root();
        session.State.Settings.Country = 27;
        session.State.Settings.DataPath = data();
        session.State.Settings.SortOrder = 'N';
        auto b = session.State.Settings.encode();
        writeFileBytes(root() + "/startup.dat", std::string(b.begin(), b.end()));
        if (tempLinkedOutside) {
            fs::create_directory(dir.path() / "outside");
            writeFileBytes((dir.path() / "outside" / "victim").string(), "not to be overwritten");
            fs::create_symlink(dir.path() / "outside" / "victim", data() + "temp.$$$");
        }
        writeFileBytes(root() + "/quotes.txt", quotes);
        messages.clear();
        result = ImportResult{};
    }
    bool nextStartWorks() override {
        const bool ready = RunStartupCheck(session.State) == StartupOutcome::Ready;
        return ready;
    }
    bool failureReported() const override {
        return result.ioError != 0 || !result.opened || !messages.empty();
    }

    void import() {
        if (csv) {
            // Read as the commands read it, then written under the rules of the others.
            const CsvReading reading = ReadCsvText(quotes, DateOrder::DayFirst);
            CsvImportOptions o;
            o.dataPath = data();
            o.addMissing = true;
            const CsvImportResult r = ImportCsvReading(session.State, "quotes.csv", reading, o,
                                                       [](WriterLock&) { return true; });
            result.opened = true;
            result.ioError = r.ioError;
            return;
        }
        ImportOptions options;
        options.format = format;
        options.layout = layout;
        options.dataPath = data();
        options.today = {1995, 7, 10, 0};
        result = importQuoteFile(root() + "/quotes.txt", options);
    }

    // Every file as the old or the new one but the price files, which hold their old records
    // and some of the new, whole and in date order; no mark or working copy is left.
    static bool partlyImported(const Files& now, const Files& old, const Files& done) {
        return partly(now, old, done, false);
    }
    // The same, where the stock list may also be the new one (stocks added by the import).
    static bool partlyImportedWithStocks(const Files& now, const Files& old, const Files& done) {
        return partly(now, old, done, true);
    }
    // A stock list holding the old entries and some of the new, whole, in any order (a stock
    // appended whose re-index failed or was cut short; the next re-index sorts it).
    static bool entriesBetween(const std::string& now, const std::string& old,
                               const std::string& done) {
        auto entries = [](const std::string& bytes) {
            std::vector<std::string> out;
            for (std::size_t at = 0; at + StockEntry::Size <= bytes.size(); at += StockEntry::Size)
                out.push_back(bytes.substr(at, StockEntry::Size));
            std::sort(out.begin(), out.end());
            return out;
        };
        const auto n = entries(now), o = entries(old), d = entries(done);
        return now.size() % StockEntry::Size == 0 &&
               std::includes(n.begin(), n.end(), o.begin(), o.end()) &&
               std::includes(d.begin(), d.end(), n.begin(), n.end());
    }
    static bool partly(const Files& now, const Files& old, const Files& done, bool newIndex) {
        const std::size_t size = PriceRecord::Size;
        for (const auto& [name, bytes] : now) {
            const auto o = old.find(name);
            const auto d = done.find(name);
            if (!name.ends_with(".pce")) {
                if (newIndex && name.ends_with("stock.idx") && o != old.end() && d != done.end() &&
                    entriesBetween(bytes, o->second, d->second)) {
                    continue;
                }
                if (o == old.end() || o->second != bytes) return false;
                continue;
            }
            if (d == done.end() || bytes.size() % size != 0) return false;
            std::vector<std::string> records, before, after;
            double last = -1e300;
            for (std::size_t at = 0; at < bytes.size(); at += size) {
                records.push_back(bytes.substr(at, size));
                PriceRecord::Bytes b{};
                std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), size, b.begin());
                const double serial = PriceRecord::decode(b).DateSerial;
                if (serial < last) return false;
                last = serial;
            }
            for (std::size_t at = 0; o != old.end() && at < o->second.size(); at += size)
                before.push_back(o->second.substr(at, size));
            for (std::size_t at = 0; at < d->second.size(); at += size)
                after.push_back(d->second.substr(at, size));
            for (auto* v : {&records, &before, &after}) std::sort(v->begin(), v->end());
            if (!std::includes(records.begin(), records.end(), before.begin(), before.end()) ||
                !std::includes(after.begin(), after.end(), records.begin(), records.end())) {
                return false;
            }
        }
        for (const auto& [name, bytes] : old) {
            if (!now.count(name) && !name.ends_with("temp.$$$")) return false;
        }
        return true;
    }

    // No price file is out of date order under its own name, even before the next start.
    static bool everyPriceFileInDateOrder(const Files& now) {
        for (const auto& [name, bytes] : now) {
            if (!name.ends_with(".pce")) continue;
            const std::size_t whole = bytes.size() - bytes.size() % PriceRecord::Size;
            const std::span<const std::uint8_t> records(
                reinterpret_cast<const std::uint8_t*>(bytes.data()), whole);
            if (!PricesInDateOrder(records)) return false;
        }
        return true;
    }

    void checkImport(const char* name) {
        for (bool linked : {false, true}) {
            tempLinkedOutside = linked;
            const std::string title =
                std::string(name) + (linked ? ", temp.$$$ linked to a file outside" : "");
            const Tally t =
                checkEveryStep({.name = title.c_str(),
                                .run = [this] { import(); },
                                .between = csv ? &partlyImportedWithStocks : &partlyImported,
                                .readableAfterKill = &everyPriceFileInDateOrder});
            EXPECT_GT(t.steps, 5);
        }
    }

    ImportFormat format = ImportFormat::CompuServe;
    bool csv = false;
    UserLayout layout;
    std::string quotes;
    bool tempLinkedOutside = false;
    ImportResult result;
    std::vector<std::string> messages;
};

// Newer quotes for ZED, one older than its file (sorted at the end), and a new ticker.
TEST_F(ImportEveryStep, ACompuServeImportKeepsWholeRecordsInDateOrder) {
    quotes = JoinLines({" Ticker  Volume    High      Low       Close", "------",
                        CompuServeLine("ZED", "1200", "10.5", "9.5", "10", "7/3"),
                        CompuServeLine("NEW", "10", "1", "1", "1", "7/3"),
                        CompuServeLine("ZED", "1300", "11", "10", "10.5", "7/5"),
                        CompuServeLine("ZED", "1100", "9", "8", "8.5", "5/30"),
                        CompuServeLine("ALP", "10", "2", "1", "1.5", "7/5")});
    checkImport("CompuServe import");
}

// Days newer than ZED's file and a new ticker's, each listed newest first: appended in date
// order at the end rather than rewritten.
TEST_F(ImportEveryStep, ACompuServeImportOfNewestFirstDaysKeepsWholeRecordsInDateOrder) {
    quotes = JoinLines({" Ticker  Volume    High      Low       Close", "------",
                        CompuServeLine("ZED", "1300", "11", "10", "10.5", "7/5"),
                        CompuServeLine("NEW", "10", "1", "1", "1", "7/5"),
                        CompuServeLine("ZED", "1200", "10.5", "9.5", "10", "7/4"),
                        CompuServeLine("NEW", "10", "2", "2", "2", "7/3"),
                        CompuServeLine("ZED", "1100", "10", "9", "9.5", "7/3")});
    checkImport("CompuServe import, newest first");
}

TEST_F(ImportEveryStep, AUserDefinedImportKeepsWholeRecordsInDateOrder) {
    format = ImportFormat::UserLayout;
    layout = {"DD/MM/YYYY", "2", "1", "", "", "3", "", UserLayout::CommaDelimited};
    quotes = JoinLines({"ZED,03/07/1995,10", "NEW,03/07/1995,1", "ZED,30/05/1995,8.5",
                        "ZED,05/07/1995,10.5", "ALP,05/07/1995,1.5"});
    checkImport("user-defined import");
}

// A CSV file with a ticker column: ZED on file, one of its days older than its file, and a
// stock not on file added to the list before its records.
TEST_F(ImportEveryStep, ACsvImportKeepsWholeRecordsInDateOrder) {
    csv = true;
    quotes = JoinLines({"Symbol,Date,High,Low,Close,Volume", "ZED,1995-07-03,10.5,9.5,10,1200",
                        "NEW,1995-07-03,1,1,1,10", "ZED,1995-05-30,9,8,8.5,1100",
                        "ZED,1995-07-05,11,10,10.5,1300", "ALP,1995-07-05,2,1,1.5,10"},
                       "\n");
    checkImport("CSV import");
}

// A mark left by an import cut short before its sort: the next start sorts the file and
// removes the mark; without the mark the file is left as it is.
TEST_F(ImportEveryStep, TheNextStartSortsAFileAnImportLeftMarkedOutOfOrder) {
    writeDatabase();
    const auto june3 = price("03-06-1995", MakeDateSerial(1995, 6, 3));
    const auto may30 = price("30-05-1995", MakeDateSerial(1995, 5, 30));
    writePrices("ALP", {june3, may30});
    ASSERT_TRUE(nextStartWorks());
    EXPECT_EQ(readPrices("ALP").front().DateText, "03-06-1995");
    writeFileBytes(UnsortedMarkFor(priceFile("ALP")), "");
    ASSERT_TRUE(nextStartWorks());
    EXPECT_EQ(readPrices("ALP").front().DateText, "30-05-1995");
    EXPECT_FALSE(fs::exists(UnsortedMarkFor(priceFile("ALP"))));
}

}  // namespace
}  // namespace vantrel::test
