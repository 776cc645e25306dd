// The whole program's first start in an empty directory, headless: the two questions, the
// settings dialog, the new database; and the repair of an index left as "OLD.IDX".
#include <filesystem>

#include "db/database.h"
#include "db/session.h"
#include "db/text_field.h"
#include "platform/clock.h"
#include "platform/directory.h"
#include "session_fixture.h"
#include "shell/run_program.h"
#include "support/temp_dir.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Runs the whole program in a temporary directory from a script of keys and expected screens, then
// compares the files left on disk with what the answers call for. Keys and expectations are queued
// on the headless terminal before run() starts the program, so each test lists them in the order
// in which the dialogs come up. The small readers turn the index, price and settings files back
// into records. The fixture pins the date and resets the global settings, so that nothing passes
// from one test to the next.
std::vector<StockEntry> indexIn(const std::string& path) {
    return decodeRecords<StockEntry>(readFileBytes(path));
}

std::vector<PriceRecord> pricesIn(const std::string& path) {
    return decodeRecords<PriceRecord>(readFileBytes(path));
}

StartupSettings settingsIn(const std::string& path) {
    std::string bytes = readFileBytes(path);
    StartupSettings::Bytes b{};
    // A file shorter than the record leaves the rest of the buffer at zero, and bytes beyond the
    // record are ignored, so the copy stays within both.
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    return StartupSettings::decode(b);
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& f : fs::directory_iterator(dir)) out.push_back(f.path().filename());
    // Directory iteration has no set order, so the names are sorted to compare with a literal
    // list. Capitals sort before small letters: "OTHER.pce" comes before "notes.txt".
    std::sort(out.begin(), out.end());
    return out;
}

class FirstRunSession : public ::testing::Test {
  protected:
    Session session;

    FirstRunSession() { session.State.Settings = StartupSettings{}; }
    ~FirstRunSession() override { session.State.Settings = StartupSettings{}; }
    std::string start() const { return dir.path().string(); }
    void see(const std::string& text) {
        term.expect([text](ui::HeadlessBackend& t) {
            EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\" on\n" << t.dump();
        });
    }
    // Yes to "create it?" and to the warning, and the settings dialog opened with the
    // defaults.
    void acceptBothQuestions() {
        see("Cannot find startup file \"STARTUP.DAT\" - create it?");
        term.keys("Alt+Y");
        see("This will DESTROY any previous database - continue anyway?");
        term.keys("Alt+Y");
        see("Set Start-up Details");
        see("Path for data files");
        see("Country:");
        see(start() + "/DATA");
    }
    // Moves the radio buttons from Argentina to `country` and presses Ok.
    void chooseCountry(int country) {
        term.keys("Tab");
        for (int i = 0; i < country; ++i) term.keys("Down");
        term.keys("Tab Enter");
    }
    void run() {
        ScopedCwd cwd(dir.path());
        // Each run in a fresh session, on a fixed real date.
        Session fresh;
        fresh.Clock = platform::Clock::FixedAt(1994, 7, 5);
        RunVantrel(term, fresh);
        EXPECT_EQ(platform::currentDirectory(), start());
    }

    TempDir dir;
    ui::HeadlessBackend term{80, 25};
};

// What one choice of country leads to. Date format 1 puts the month first, so 5 July 1994 reads
// 07-05-1994; format 0 puts the day first and gives 05-07-1994.
struct CountryCase {
    int country;
    const char* indexName;
    std::uint16_t dateFormat;
    const char* firstDate;
    const char* lastDate;
    const char* today;  // as the menu line shows it
};

TEST_F(FirstRunSession, ChoosingACountrySetsUpItsIndexNameAndDateFormat) {
    const CountryCase cases[] = {
        {28, "Dow Jones Index", 1, "06-01-1993", "06-30-1993", "07-05-1994"},
        {27, "FTSE 100", 0, "01-06-1993", "30-06-1993", "05-07-1994"},
        {5, "Market Index", 1, "06-01-1993", "06-30-1993", "07-05-1994"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indexName);
        // Without its data folder and settings file the next round is a first start again; a
        // startup.dat left behind would keep the two questions from coming up.
        fs::remove_all(dir.path() / "DATA");
        fs::remove(dir.path() / "startup.dat");
        acceptBothQuestions();
        chooseCountry(c.country);
        term.expect(
            [&c](ui::HeadlessBackend& t) { EXPECT_EQ(t.text(69, 0, 10), c.today) << t.dump(); });
        run();

        const std::string data = start() + "/DATA/";
        StartupSettings s = settingsIn(start() + "/startup.dat");
        EXPECT_EQ(s.Country, c.country);
        EXPECT_EQ(s.DataPath, data);
        EXPECT_EQ(s.DateFormat, c.dateFormat);
        EXPECT_EQ(s.SortOrder, 'N');
        EXPECT_EQ(s.ColourChoice, 0);
        auto index = indexIn(data + "stock.idx");
        ASSERT_EQ(index.size(), 3u);
        // The "######" entry stands first whatever its name: sorted by name, "Market Index" would
        // come after both "Big Hill Mining Co." and "Flounder Corporation".
        EXPECT_EQ(index[0], StockEntry::padded(c.indexName, "######"));
        EXPECT_EQ(index[1], StockEntry::padded("Big Hill Mining Co.", "BHM"));
        EXPECT_EQ(index[2], StockEntry::padded("Flounder Corporation", "FCO"));
        for (const char* file : {"BHM.pce", "FCO.pce"}) {
            auto prices = pricesIn(data + file);
            ASSERT_EQ(prices.size(), 30u);
            EXPECT_EQ(prices.front().DateText, c.firstDate);
            EXPECT_EQ(prices.back().DateText, c.lastDate);
        }
        // The market index has an entry but no price file yet, so "######.pce" must not be in the
        // list.
        EXPECT_EQ(filesIn(data), (std::vector<std::string>{"BHM.pce", "FCO.pce", "stock.idx"}));
    }
}

TEST_F(FirstRunSession, EscInTheSettingsDialogTakesTheDefaultPathAndArgentina) {
    acceptBothQuestions();
    see("Argentina");
    see("United States");
    // Enter in the path field checks the name and does not press "~O~k".
    term.keys("Enter");
    see("Set Start-up Details");
    term.keys("Esc");
    run();
    StartupSettings s = settingsIn(start() + "/startup.dat");
    EXPECT_EQ(s.Country, 0);
    EXPECT_EQ(s.DataPath, start() + "/DATA/");
    EXPECT_EQ(s.DateFormat, 0);
    EXPECT_EQ(indexIn(start() + "/DATA/stock.idx").at(0),
              StockEntry::padded("Market Index", "######"));
}

TEST_F(FirstRunSession, AFirstRunIntoAnOldDatabaseRemovesItsPriceFilesAndIndexOnly) {
    const std::string old = start() + "/old/";
    fs::create_directory(old);
    writeFileBytes(old + "stock.idx", [] {
        std::string b;
        for (const auto& e :
             {StockEntry::padded("Market Index", "######"), StockEntry::padded("Alpha", "ALP")}) {
            auto x = e.encode();
            b.append(x.begin(), x.end());
        }
        return b;
    }());
    // The old index names "######" and "ALP", so those two price files go. "OTHER.pce" belongs to
    // no entry and "notes.txt" is no price file, so both have to survive.
    for (const char* f : {"######.pce", "ALP.pce", "OTHER.pce", "notes.txt"}) {
        writeFileBytes(old + f, "x");
    }
    acceptBothQuestions();
    term.keys("'old' Tab");  // typing replaces the selected default
    // The Tab that leaves the path field has already been typed, so chooseCountry(), which starts
    // with a Tab of its own, would move one control too far.
    for (int i = 0; i < 28; ++i) term.keys("Down");
    term.keys("Tab Enter");
    run();
    EXPECT_EQ(filesIn(old), (std::vector<std::string>{"BHM.pce", "FCO.pce", "OTHER.pce",
                                                      "notes.txt", "stock.idx"}));
    // A relative path is kept as typed with only the slash added, not made absolute.
    EXPECT_EQ(settingsIn(start() + "/startup.dat").DataPath, "old/");
    EXPECT_EQ(indexIn(old + "stock.idx").at(0), StockEntry::padded("Dow Jones Index", "######"));
}

TEST_F(FirstRunSession, AnIndexLeftAsOldIdxIsRepairedAndReindexedAtStart) {
    fs::create_directory(dir.path() / "data");
    const std::string data = start() + "/data/";
    StartupSettings s;
    s.Country = 27;
    s.DataPath = data;
    s.SortOrder = 'T';
    auto sb = s.encode();
    writeFileBytes(start() + "/startup.dat", std::string(sb.begin(), sb.end()));
    std::string idx;
    // The entries are in neither order as written: the tickers run AAA, ZZZ, MMM. By name they
    // would come out as ZZZ, MMM, AAA, so AAA, MMM, ZZZ at the end proves a real sort by ticker,
    // as the 'T' in the settings asks.
    for (const auto& e :
         {StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zinc", "AAA"),
          StockEntry::padded("Apple", "ZZZ"), StockEntry::padded("Mid", "MMM")}) {
        auto x = e.encode();
        idx.append(x.begin(), x.end());
    }
    writeFileBytes(data + "OLD.IDX", idx);
    see("Stocks");  // the program runs without a question
    run();
    EXPECT_FALSE(fs::exists(data + "OLD.IDX"));
    std::vector<std::string> tickers;
    for (const auto& e : indexIn(data + "stock.idx"))
        tickers.push_back(trimTrailingBlanks(e.Ticker));
    EXPECT_EQ(tickers, (std::vector<std::string>{"######", "AAA", "MMM", "ZZZ"}));
}

}  // namespace
}  // namespace vantrel::test
