// The start-up check: a normal start, the repair from "OLD.IDX", and the first run with its
// questions, settings, new index and sample database.
#include "db/startup_check.h"

#include <filesystem>

#include "db/countries.h"
#include "db/program_state.h"
#include "db/session.h"
#include "db/startup_location.h"
#include "db/text_field.h"
#include "db_fixture.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Drives RunStartupCheck from a temporary working directory, where it looks for startup.dat, with
// scripted answers in place of the user. The state on disk picks the path: no settings file leads
// to the questions, the dialog and a new database; a readable one leads to the index, or to its
// repair from OLD.IDX; anything unusable ends in Terminate with a message. The tests then compare
// the outcome, the prompts, the files and the shared State().Settings. The country table and the
// default data path are checked on their own at the end.
constexpr const char* kCreate = "Cannot find startup file \"STARTUP.DAT\" - create it?";
constexpr const char* kDestroy = "This will DESTROY any previous database - continue anyway?";
constexpr const char* kTerminating = "Cannot continue without start-up file.  Please check path...";

class StartupCheckTest : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        cwd_.emplace(dir.path());
        fs::remove(dir.path() / "data");  // a first run makes its own data directory
        session.State.Settings = StartupSettings{};
    }
    void TearDown() override {
        cwd_.reset();
        DbTest::TearDown();
    }
    std::string start() const { return dir.path().string(); }
    StartupSettings storedSettings() const {
        std::string bytes = readFileBytes(start() + "/startup.dat");
        EXPECT_EQ(bytes.size(), StartupSettings::Size);
        StartupSettings::Bytes b{};
        std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
        return StartupSettings::decode(b);
    }
    // Answers Yes to both questions and gives the dialog the path and country.
    void acceptFirstRun(const std::string& path, std::uint16_t country) {
        prompts.answers = {true, true};
        prompts.details = {StartupDetails{path, country}};
    }
    void writeSettings(const std::string& dataPath) {
        StartupSettings s;
        s.Country = 27;
        s.DataPath = dataPath;
        s.SortOrder = 'T';
        s.DateFormat = 0;
        auto b = s.encode();
        writeFileBytes(start() + "/startup.dat", std::string(b.begin(), b.end()));
    }
    std::optional<ScopedCwd> cwd_;
};

// What a chosen country decides: the name of the first index record and the order of day and month
// in the dates.
struct CountryCase {
    std::uint16_t country;
    const char* indexName;
    std::uint16_t dateFormat;
    const char* firstDate;
    const char* lastDate;
};

TEST_F(StartupCheckTest, AFirstRunSetsUpTheDatabaseForTheChosenCountry) {
    const CountryCase cases[] = {
        {28, "Dow Jones Index", 1, "06-01-1993", "06-30-1993"},
        {27, "FTSE 100", 0, "01-06-1993", "30-06-1993"},
        {5, "Market Index", 1, "06-01-1993", "06-30-1993"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indexName);
        fs::remove(start() + "/startup.dat");
        acceptFirstRun("", c.country);
        ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);

        EXPECT_EQ(platform::currentDirectory(), start());
        dataDir = start() + "/DATA/";
        EXPECT_EQ(session.State.Settings.DataPath, dataDir);
        StartupSettings stored = storedSettings();
        EXPECT_EQ(stored, session.State.Settings);
        EXPECT_EQ(stored.Country, c.country);
        EXPECT_EQ(stored.DateFormat, c.dateFormat);
        EXPECT_EQ(stored.SortOrder, 'N');
        EXPECT_EQ(stored.ColourChoice, 0);

        auto index = readIndex();
        ASSERT_EQ(index.size(), 3u);
        EXPECT_EQ(index[0], StockEntry::padded(c.indexName, "######"));
        EXPECT_EQ(index[1], StockEntry::padded("Big Hill Mining Co.", "BHM"));
        EXPECT_EQ(index[2], StockEntry::padded("Flounder Corporation", "FCO"));
        for (const char* ticker : {"BHM", "FCO"}) {
            auto prices = readPrices(ticker);
            ASSERT_EQ(prices.size(), 30u);
            EXPECT_EQ(prices.front().DateText, c.firstDate);
            EXPECT_EQ(prices.back().DateText, c.lastDate);
            EXPECT_EQ(prices.front().DateSerial, 4901);
            EXPECT_EQ(prices.back().DateSerial, 4930);
        }
        std::vector<std::string> files;
        for (const auto& f : fs::directory_iterator(dataDir)) files.push_back(f.path().filename());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"BHM.pce", "FCO.pce", "stock.idx"}));
        // The one message: where the settings are, and how to use them from anywhere.
        const std::vector<Shown> closing = {
            {"message", SettingsPlaceText(session.State), "Information"}};
        EXPECT_EQ(prompts.messages(), closing);
        prompts.shown.clear();
    }
}

TEST_F(StartupCheckTest, AFirstRunAsksBothQuestionsThenOpensTheDialogWithTheDefaults) {
    acceptFirstRun("", 28);
    ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    ASSERT_EQ(prompts.shown.size(), 4u);
    EXPECT_EQ(prompts.shown[0], (Shown{"question", kCreate, "Question"}));
    EXPECT_EQ(prompts.shown[1], (Shown{"question", kDestroy, "Warning"}));
    EXPECT_EQ(prompts.shown[3], (Shown{"message",
                                       "The settings are kept in startup.dat in\r" + start() +
                                           "\r\rTo use this database from any folder,\rmove "
                                           "startup.dat to " +
                                           ConfigStartupPlaceName() + ".\r",
                                       "Information"}));
    ASSERT_EQ(prompts.detailDefaults.size(), 1u);
    EXPECT_EQ(prompts.detailDefaults[0].Path, start() + "/DATA");
    EXPECT_EQ(prompts.detailDefaults[0].Country, 0);
}

TEST_F(StartupCheckTest, CancellingTheSettingsDialogTakesTheDefaults) {
    prompts.answers = {true, true};  // the dialog answers cancelled
    ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    dataDir = start() + "/DATA/";
    EXPECT_EQ(session.State.Settings.Country, 0);
    EXPECT_EQ(session.State.Settings.DataPath, start() + "/DATA/");
    EXPECT_EQ(session.State.Settings.DateFormat, 0);
    EXPECT_EQ(readIndex().at(0), StockEntry::padded("Market Index", "######"));
}

TEST_F(StartupCheckTest, DecliningEitherQuestionEndsTheProgramWithoutWritingAnything) {
    for (auto answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        prompts.shown.clear();
        prompts.answers = answers;
        EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
        EXPECT_EQ(prompts.messages(),
                  (std::vector<Shown>{{"message", kTerminating, "Terminating"}}));
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

TEST_F(StartupCheckTest, ASettingsFileThatIsThereButCannotBeOpenedNeverOffersAFirstRun) {
    // startup.dat is there but cannot be used (here a directory; no access alike): it is not
    // missing, so the first run, which destroys the database in the path typed, is not
    // offered. The cause is named and the program ends.
    fs::create_directory(start() + "/startup.dat");
    fs::create_directory(start() + "/DATA");
    writeFileBytes(start() + "/DATA/stock.idx", "kept");
    prompts.answers = {true, true};
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
    EXPECT_EQ(prompts.shown,
              (std::vector<Shown>{{"message", "*** I/O Error #5 : File Access Denied", "Error"},
                                  {"message", kTerminating, "Terminating"}}));
    EXPECT_EQ(readFileBytes(start() + "/DATA/stock.idx"), "kept");
}

TEST_F(StartupCheckTest, SettingsThatCannotBeWrittenAreReportedByTheirCauseAndAskedForAgain) {
    // startup.dat names a file in a directory that does not exist: it cannot be written. The
    // database is built first and startup.dat written last, so nothing of it is left; the
    // cause is named and the questions come again (answered No here).
    fs::create_symlink(dir.path() / "gone" / "startup.dat", start() + "/startup.dat");
    acceptFirstRun("", 27);
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
    const auto messages = prompts.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (Shown{"message", "*** I/O Error #3 : Path Not Found", "Error"}));
    EXPECT_EQ(messages[1], (Shown{"message", kTerminating, "Terminating"}));
    EXPECT_EQ(prompts.shown[prompts.shown.size() - 2].text,
              "Cannot find startup file \"STARTUP.DAT\" - create it?");
    EXPECT_FALSE(fs::exists(start() + "/startup.dat"));
    EXPECT_FALSE(fs::exists(dir.path() / "gone"));
    EXPECT_EQ(platform::currentDirectory(), start());
}

TEST_F(StartupCheckTest, AStartFolderThatHasGoneIsReportedBeforeAnythingIsWritten) {
    // The data folder is entered to be made; going back to a start folder removed meanwhile
    // fails, and a relative data path would then name files inside the data folder.
    session.State.StartDir = start() + "/removed";
    prompts.answers = {true, true};
    prompts.details = {StartupDetails{"stocks", 27}};
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
    const auto messages = prompts.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (Shown{"message", "*** I/O Error #3 : Path Not Found", "Error"}));
    EXPECT_EQ(messages[1], (Shown{"message", kTerminating, "Terminating"}));
    EXPECT_FALSE(fs::exists(start() + "/stocks/stock.idx"));
    EXPECT_FALSE(fs::exists(start() + "/stocks/stocks"));
    EXPECT_FALSE(fs::exists(start() + "/startup.dat"));
}

TEST_F(StartupCheckTest, APathTypedWithAFinalSeparatorIsCreatedWithoutItAndStoredWithIt) {
    for (const char* typed : {"stocks/", "stocks\\"}) {
        SCOPED_TRACE(typed);
        fs::remove(start() + "/startup.dat");
        acceptFirstRun(start() + "/" + typed, 27);
        ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
        EXPECT_TRUE(fs::is_directory(start() + "/stocks"));
        EXPECT_EQ(storedSettings().DataPath, start() + "/stocks/");
        EXPECT_TRUE(fs::exists(start() + "/stocks/stock.idx"));
    }
}

TEST_F(StartupCheckTest, APathTypedFromTheHomeFolderIsMadeThereAndStoredInFull) {
    const char* before = std::getenv("HOME");
    const std::optional<std::string> kept =
        before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("HOME", (start() + "/home").c_str(), 1);
    fs::create_directory(start() + "/home");
    acceptFirstRun("~/stocks", 27);
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    EXPECT_TRUE(fs::exists(start() + "/home/stocks/stock.idx"));
    EXPECT_FALSE(fs::exists(start() + "/~"));
    EXPECT_EQ(storedSettings().DataPath, start() + "/home/stocks/");
    if (kept) {
        ::setenv("HOME", kept->c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

TEST_F(StartupCheckTest, ADataPathThatCannotBeMadeIsReportedAndTheCheckStartsAgain) {
    const std::string tooLong = start() + "/" + std::string(90, 'x');
    prompts.answers = {true, true, true, true, true, true};
    prompts.details = {StartupDetails{start() + "/no/such/parent", 28}, StartupDetails{tooLong, 28},
                       StartupDetails{start() + "/good", 28}};
    ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    auto msgs = prompts.messages();
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_EQ(msgs.back().title, "Information");
    msgs.pop_back();
    for (const auto& m : msgs) {
        EXPECT_EQ(
            m, (Shown{"message", "Unable to find/create the requested data path", "Disk Error"}));
    }
    EXPECT_EQ(prompts.detailDefaults.size(), 3u);  // the questions and the dialog each time
    EXPECT_EQ(session.State.Settings.DataPath, start() + "/good/");
    EXPECT_FALSE(fs::exists(start() + "/no"));
}

TEST_F(StartupCheckTest, AFirstRunIntoAnOldDatabaseRemovesItsIndexAndPriceFilesOnly) {
    const std::string old = start() + "/old/";
    fs::create_directory(old);
    session.State.Settings.DataPath = old;
    writeFileBytes(
        old + "stock.idx",
        bytesOf({StockEntry::padded("Market Index", "######"), StockEntry::padded("Alpha", "ALP"),
                 StockEntry::padded("Beta", "BET"), StockEntry::padded("Sneaky", "../vic")}));
    for (const char* f : {"######.pce", "ALP.pce", "BET.pce", "OTHER.pce", "notes.txt"}) {
        writeFileBytes(old + f, "x");
    }
    writeFileBytes(start() + "/vic.pce", "outside the data directory");

    acceptFirstRun(start() + "/old", 28);
    ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    EXPECT_FALSE(fs::exists(old + "######.pce"));
    EXPECT_FALSE(fs::exists(old + "ALP.pce"));
    EXPECT_FALSE(fs::exists(old + "BET.pce"));
    EXPECT_TRUE(fs::exists(old + "OTHER.pce"));
    EXPECT_TRUE(fs::exists(old + "notes.txt"));
    EXPECT_TRUE(fs::exists(start() + "/vic.pce"));
    dataDir = old;
    auto index = readIndex();  // the new index of the new database
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(trimTrailingBlanks(index[1].Name), "Big Hill Mining Co.");
}

TEST_F(StartupCheckTest, AnOldDatabaseNamedByAPathRelativeToTheStartIsRemovedToo) {
    const std::string old = start() + "/rel/";
    fs::create_directory(old);
    writeFileBytes(old + "stock.idx", bytesOf({StockEntry::padded("Market Index", "######"),
                                               StockEntry::padded("Alpha", "ALP")}));
    for (const char* f : {"######.pce", "ALP.pce", "keep.txt"}) writeFileBytes(old + f, "x");

    acceptFirstRun("rel", 0);
    ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    EXPECT_EQ(platform::currentDirectory(), start());
    EXPECT_EQ(session.State.Settings.DataPath, "rel/");
    EXPECT_FALSE(fs::exists(old + "######.pce"));
    EXPECT_FALSE(fs::exists(old + "ALP.pce"));
    EXPECT_TRUE(fs::exists(old + "keep.txt"));
    dataDir = old;
    EXPECT_EQ(readIndex().size(), 3u);
}

TEST_F(StartupCheckTest, ANormalStartReadsTheSettingsAndFindsTheIndex) {
    fs::create_directory(start() + "/data");
    writeSettings(start() + "/data\\");  // as DOS wrote it
    writeIndex({StockEntry::padded("FTSE 100", "######")});
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    EXPECT_EQ(session.State.Settings.DataPath, start() + "/data/");
    EXPECT_EQ(session.State.Settings.SortOrder, 'T');
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(session.State.IndexFile.isOpen());
}

TEST_F(StartupCheckTest, AnIndexLeftAsOldIdxGetsItsNameBack) {
    fs::create_directory(start() + "/data");
    writeSettings(start() + "/data/");
    std::string index = bytesOf({StockEntry::padded("FTSE 100", "######")});
    writeFileBytes(data() + "OLD.IDX", index);
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), index);
    EXPECT_FALSE(fs::exists(data() + "OLD.IDX"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(StartupCheckTest, AnOldIdxThatIsNoFileIsNotGivenTheIndexName) {
    // A directory, or a link to a device, under the name: renaming it back would give the
    // program an index that is no file of records.
    struct Case {
        const char* what;
        void (*make)(const std::string& oldIdx);
    };
    const Case cases[] = {
        {"a directory", [](const std::string& o) { fs::create_directory(o); }},
        {"a link to /dev/zero", [](const std::string& o) { fs::create_symlink("/dev/zero", o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(start() + "/data");
        fs::create_directory(start() + "/data");
        writeSettings(start() + "/data/");
        c.make(data() + "OLD.IDX");
        const auto kind = fs::symlink_status(data() + "OLD.IDX").type();
        prompts.shown.clear();
        EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
        EXPECT_EQ(
            prompts.messages(),
            (std::vector<Shown>{
                {"message", "ERROR - Cannot locate index file!  Unable to continue...", "Fatal"}}));
        EXPECT_FALSE(fs::exists(fs::symlink_status(data() + "stock.idx")));
        EXPECT_EQ(fs::symlink_status(data() + "OLD.IDX").type(), kind);
    }
}

TEST_F(StartupCheckTest, NoIndexAndNoOldIdxIsFatal) {
    fs::create_directory(start() + "/data");
    writeSettings(start() + "/data/");
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
    EXPECT_EQ(
        prompts.messages(),
        (std::vector<Shown>{
            {"message", "ERROR - Cannot locate index file!  Unable to continue...", "Fatal"}}));
}

TEST_F(StartupCheckTest, AnIndexThatIsThereButCannotBeOpenedIsReportedByItsCause) {
    // stock.idx is there but cannot be used (here a directory; no access or a read-only
    // medium alike): the box names that cause, and an "OLD.IDX" beside it is left alone.
    fs::create_directory(start() + "/data");
    writeSettings(start() + "/data/");
    fs::create_directory(data() + "stock.idx");
    const std::string old = bytesOf({StockEntry::padded("FTSE 100", "######")});
    writeFileBytes(data() + "OLD.IDX", old);
    EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
    EXPECT_EQ(
        prompts.messages(),
        (std::vector<Shown>{
            {"message", "*** I/O Error #5 : File Access Denied", "Error"},
            {"message", "ERROR - Cannot locate index file!  Unable to continue...", "Fatal"}}));
    EXPECT_EQ(readFileBytes(data() + "OLD.IDX"), old);
    EXPECT_TRUE(fs::is_directory(data() + "stock.idx"));
}

TEST_F(StartupCheckTest, ASettingsFileTooShortForItsRecordIsReportedBeforeTheIndexIsSought) {
    // A startup.dat cut short (a full disk, an interrupted copy) holds no settings: the read's
    // error names that before the index, which the settings would have located, is missed.
    fs::create_directory(start() + "/data");
    writeIndex({StockEntry::padded("FTSE 100", "######")});
    for (std::size_t length : {std::size_t{0}, std::size_t{10}, StartupSettings::Size - 1}) {
        SCOPED_TRACE(length);
        prompts.shown.clear();
        writeFileBytes(start() + "/startup.dat", std::string(length, '\x01'));
        EXPECT_EQ(RunStartupCheck(session.State), StartupOutcome::Terminate);
        EXPECT_EQ(
            prompts.messages(),
            (std::vector<Shown>{
                {"message", "*** I/O Error #100 : Disk Read Error", "Error"},
                {"message", "ERROR - Cannot locate index file!  Unable to continue...", "Fatal"}}));
        EXPECT_EQ(fs::file_size(start() + "/startup.dat"), length);  // left as it was
    }
}

// The rows take the countries with an index name of their own along with some that fall back to
// "Market Index". Canada has the fallback name but the month-first format, so the two choices are
// independent.
TEST(Countries, IndexNamesAndDateFormats) {
    struct Case {
        std::uint16_t country;
        const char* label;
        const char* index;
        std::uint16_t dateFormat;
    };
    const Case cases[] = {
        {0, "Argentina     ", "Market Index", 0},
        {1, "Australia     ", "All Ordinaries Index", 0},
        {5, "Canada        ", "Market Index", 1},
        {9, "Hong Kong     ", "Hang Seng", 0},
        {11, "Holland       ", "Market Index", 0},
        {15, "Japan         ", "Nikkei Dow", 0},
        {16, "Korea         ", "Market Index", 0},
        {18, "New Zealand   ", "SE 40", 0},
        {19, "Norway        ", "Market Index", 0},
        {27, "United Kingdom", "FTSE 100", 0},
        {28, "United States ", "Dow Jones Index", 1},
        {29, "Other         ", "Market Index", 0},
    };
    for (const auto& c : cases) {
        // Labels are padded with blanks to 14 characters, the length of "United Kingdom".
        EXPECT_EQ(CountryLabel(c.country), c.label);
        EXPECT_EQ(MarketIndexName(c.country), c.index) << c.label;
        EXPECT_EQ(DateFormatForCountry(c.country), c.dateFormat) << c.label;
    }
}

TEST(DefaultDataPath, IsTheCurrentDirectoryWithDataAndOnlyDataAfterTheRoot) {
    TempDir dir;
    {
        // The inner block ends this directory change before the next one begins, so the two are
        // undone in the right order.
        ScopedCwd cwd(dir.path());
        EXPECT_EQ(DefaultDataPath(), dir.path().string() + "/DATA");
    }
    ScopedCwd root("/");
    // The root already ends in a slash, so simply adding "/DATA" would give "//DATA".
    EXPECT_EQ(DefaultDataPath(), "/DATA");
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

// A deletion cut short leaves the price file renamed aside; the start finishes or undoes it, and
// never gives a link the price file's name.
TEST_F(StartupCheckTest, TheStartFinishesOrUndoesADeletionAndLeavesALinkAlone) {
    writeSettings(data());
    fs::create_directories(data());
    writeIndex({StockEntry::padded("Index", "######"), StockEntry::padded("Kept", "KEEP"),
                StockEntry::padded("Linked", "LINK")});
    writePrices("KEEP", {price("a", 1)});
    fs::rename(priceFile("KEEP"), priceFile("KEEP") + ".deleted");  // still listed: undone
    writePrices("GONE", {price("b", 2)});
    fs::rename(priceFile("GONE"), priceFile("GONE") + ".deleted");  // not listed: finished
    fs::create_directories(dir.path() / "outside");
    writeFileBytes((dir.path() / "outside" / "other").string(), "not prices");
    fs::create_symlink(dir.path() / "outside" / "other", priceFile("LINK") + ".deleted");
    ASSERT_EQ(RunStartupCheck(session.State), StartupOutcome::Ready);
    EXPECT_EQ(readPrices("KEEP").size(), 1u);
    EXPECT_FALSE(fs::exists(priceFile("KEEP") + ".deleted"));
    EXPECT_FALSE(fs::exists(priceFile("GONE") + ".deleted"));
    EXPECT_FALSE(fs::exists(priceFile("GONE")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(priceFile("LINK"))));
    EXPECT_TRUE(fs::is_symlink(priceFile("LINK") + ".deleted"));
    EXPECT_EQ(readFileBytes((dir.path() / "outside" / "other").string()), "not prices");
    EXPECT_TRUE(prompts.sawMessage(
        "LINK.pce.deleted is a link, not a price file set aside: it is left as it is.", "Warning"));
}

}  // namespace
}  // namespace vantrel::test
