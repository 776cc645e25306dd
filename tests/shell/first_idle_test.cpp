// The first idle pass of a run: the start-up check, the re-index and the saved palette, once,
// then the repairs of the data folder once the first screen is shown; a start-up that cannot go
// on ends the program with exit code 0.
#include "shell/first_idle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/dates.h"
#include "db/price_record.h"
#include "db/session.h"
#include "platform/clock.h"
#include "shell/main_app.h"
#include "shell/prompt_hooks.h"
#include "shell_fixture.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

std::string entryBytes(const char* name, const char* ticker) {
    StockEntry::Bytes b = StockEntry::padded(name, ticker).encode();
    return std::string(b.begin(), b.end());
}

// startup.dat and a data directory whose stock.idx is out of name order.
class FirstIdleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        menus.FirstIdlePending = true;
        session.State.StartDir = dir.path().string();
        ConnectPrompts(session);
        std::filesystem::create_directory(dir.path() / "DATA");
        dir.write("DATA/stock.idx", entryBytes("Market Index", "######") +
                                        entryBytes("Zeta Holdings", "ZET") +
                                        entryBytes("Alpha Mines", "ALM"));
    }
    void writeSettings(std::uint16_t colourChoice) {
        StartupSettings s;
        s.Country = 27;
        s.DataPath = dir.prefix() + "DATA/";
        s.ColourChoice = colourChoice;
        s.SortOrder = 'N';
        StartupSettings::Bytes b = s.encode();
        dir.write("startup.dat", std::string(b.begin(), b.end()));
    }
    std::vector<std::string> namesInIndex() const {
        std::string bytes = dir.read("DATA/stock.idx");
        std::vector<std::string> names;
        for (std::size_t at = 0; at + StockEntry::Size <= bytes.size(); at += StockEntry::Size) {
            auto e = StockEntry::decode(std::span<const std::uint8_t, StockEntry::Size>(
                reinterpret_cast<const std::uint8_t*>(bytes.data() + at), StockEntry::Size));
            names.push_back(e.Name.substr(0, e.Name.find_last_not_of(' ') + 1));
        }
        return names;
    }

    MenuTable menus = NewMenuTable();
    Session session;
    test::TempDir dir;
    test::ScopedCwd in{dir.path()};
    ui::HeadlessBackend term{80, 25};
};

TEST_F(FirstIdleTest, ReindexesAndAppliesTheSavedPaletteOnce) {
    writeSettings(3);
    int paletteSeen = -1;
    term.expect([&](ui::HeadlessBackend&) {
        paletteSeen = session.App->paletteNumber();
        EXPECT_FALSE(menus.FirstIdlePending);
        // A later change of palette is not undone by later idle passes.
        session.App->setPaletteNumber(1);
    });
    term.pause(500).expect(
        [this](ui::HeadlessBackend&) { EXPECT_EQ(session.App->paletteNumber(), 1); });
    MainApp app(term, session, menus);
    app.run();
    EXPECT_EQ(paletteSeen, 3);
    EXPECT_EQ(namesInIndex(),
              (std::vector<std::string>{"Market Index", "Alpha Mines", "Zeta Holdings"}));
    EXPECT_EQ(session.State.Settings.Country, 27);
}

// The first screen (the index sorted, the date shown) does not wait for the look at every price
// file; a record cut short there is taken back all the same before the first key is read.
TEST_F(FirstIdleTest, ShowsTheFirstScreenBeforeThePriceFilesAreRepairedAndReadsKeysAfter) {
    writeSettings(0);
    const std::size_t whole = 2 * PriceRecord::Size;
    const std::string prices =
        dir.write("DATA/ZET" + std::string(PriceFileExtension), std::string(whole, '\0') + "cut");
    std::optional<std::uintmax_t> sizeAtFirstScreen;
    std::vector<std::string> namesAtFirstScreen;
    term.onPresent([&](ui::HeadlessBackend& t) {
        const platform::CalendarDate today = session.Clock.today();
        const std::string date = FormatDate(DateOrderOf(session.State.Settings.DateFormat),
                                            today.year, today.month, today.day);
        if (sizeAtFirstScreen || t.row(0).find(date) == std::string::npos) return;
        sizeAtFirstScreen = std::filesystem::file_size(prices);
        namesAtFirstScreen = namesInIndex();
    });
    std::optional<std::uintmax_t> sizeAtFirstKey;
    term.expect([&](ui::HeadlessBackend&) { sizeAtFirstKey = std::filesystem::file_size(prices); });
    MainApp app(term, session, menus);
    app.run();
    ASSERT_TRUE(sizeAtFirstScreen.has_value());
    EXPECT_EQ(*sizeAtFirstScreen, whole + 3);
    EXPECT_EQ(namesAtFirstScreen,
              (std::vector<std::string>{"Market Index", "Alpha Mines", "Zeta Holdings"}));
    EXPECT_EQ(sizeAtFirstKey, std::optional<std::uintmax_t>(whole));
}

TEST_F(FirstIdleTest, DamagedColourChoiceGivesTheStandardPalette) {
    for (std::uint16_t choice : {std::uint16_t{0}, std::uint16_t{5}, std::uint16_t{0xFFFF}}) {
        SCOPED_TRACE(choice);
        writeSettings(choice);
        menus.FirstIdlePending = true;
        ui::HeadlessBackend t(80, 25);
        int seen = -1;
        t.expect([&](ui::HeadlessBackend&) { seen = session.App->paletteNumber(); });
        MainApp app(t, session, menus);
        app.run();
        EXPECT_EQ(seen, 0);
    }
}

TEST_F(FirstIdleTest, DecliningToCreateStartupFileEndsTheRunAsExitDoes) {
    // No startup.dat: the check asks whether to create it; the scripted user says No. The run
    // ends after the "Terminating" box, as Exit ends it; the keys after it are never read.
    term.keys("Enter Enter");  // "~N~o" is the default; then the "Terminating" box
    term.keys("F5 F5");
    MainApp app(term, session, menus);
    EXPECT_EQ(app.run(), ui::cm::Quit);
    EXPECT_EQ(term.stepsLeft(), 2u);
    EXPECT_FALSE(dir.exists("startup.dat"));
    // Nor does the start go on to its re-index.
    EXPECT_EQ(namesInIndex(),
              (std::vector<std::string>{"Market Index", "Zeta Holdings", "Alpha Mines"}));
}

}  // namespace
}  // namespace vantrel
