// The "Color Options" dialog and the colours command: what the dialog changes, what lands in
// startup.dat, and the screen redrawn in the chosen palette.
#include "dialogs/colour_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/prompts.h"
#include "db/session.h"
#include "shell/colour_options_command.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "ui/application.h"
#include "ui/palette.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

using ui::HeadlessBackend;

class ColourOptionsTest : public ::testing::Test {
  protected:
    Session session;

    void SetUp() override {
        session.State.StartDir = dir.path().string();
        session.App = &app;
        Prompts p;
        p.showMessage = [this](const std::string& text, const std::string& title) {
            messages.push_back(title + ": " + text);
        };
        session.State.UserPrompts = std::move(p);
    }

    // A startup.dat with recognisable settings and the given ColourChoice.
    StartupSettings writeSettings(std::uint16_t colourChoice) const {
        StartupSettings s;
        s.Country = 5;
        s.DataPath = "/srv/stock/";
        s.ColourChoice = colourChoice;
        s.SortOrder = 'T';
        s.DateFormat = 1;
        const StartupSettings::Bytes b = s.encode();
        dir.write("startup.dat", std::string(b.begin(), b.end()));
        return s;
    }
    StartupSettings storedSettings() const {
        std::string bytes = dir.read("startup.dat");
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. The copy
        // below is bounded by the smaller size, so a file of the wrong length fails here without
        // an overrun, and a short one leaves zeros at the end.
        EXPECT_EQ(bytes.size(), StartupSettings::Size);
        StartupSettings::Bytes b{};
        std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
        return StartupSettings::decode(b);
    }
    // The desktop's attribute on the screen (a cell of its pattern).
    ui::Attr desktopAttr() const { return term.attr(70, 20); }
    // k counts from 1 but the table is indexed from 0: entry(2, 1) reads element 0 of palette 2.
    static ui::Attr entry(int palette, int k) { return ui::applicationPalette(palette)[k - 1]; }

    test::TempDir dir;
    // Declared before app, which is built on it, so that it is also destroyed after app.
    HeadlessBackend term{80, 25};
    ui::Application app{term};
    std::vector<std::string> messages;
};

TEST_F(ColourOptionsTest, DialogLayoutAndRecord) {
    auto d = MakeColourOptionsDialog();
    EXPECT_EQ(d->bounds(), ui::Rect(18, 4, 52, 19));
    EXPECT_EQ(d->title(), "Color Options");
    EXPECT_EQ(d->dataSize(), 4u);
    std::vector<std::uint8_t> rec = {3, 0, 1, 0};
    d->setDataRecord(rec);
    term.expect([](HeadlessBackend& t) {
        for (const char* s :
             {"Color Options", "Palette 1, Standard", "Palette 2, Extra", "Gray scales",
              "Monochrome", "Laptop (two Fonts)", "Use symbols", "OK"})
            EXPECT_TRUE(t.contains(s)) << s << "\n" << t.dump();
        // Not centred: the frame's corner at (18, 4) of the desktop, below the menu line.
        EXPECT_EQ(t.charAt(18, 5), 0xC9) << t.dump();
    });
    // No keys are scripted, so nothing alters the controls and the record must come back byte for
    // byte.
    app.execDialog(*d);
    EXPECT_EQ(d->dataRecord(), rec);
}

struct DialogCase {
    const char* script;
    bool confirmed;
    std::uint8_t palette;
    bool symbols;
};

TEST_F(ColourOptionsTest, DialogChangesTheValuesOnlyWhenConfirmed) {
    const DialogCase cases[] = {
        {"Down Down Enter", true, 3, false},  // the focus starts on the palettes
        {"Alt+M Enter", true, 3, false},         {"Tab Space Enter", true, 1, true},
        {"Down Tab Space Esc", false, 1, false}, {"Tab Space Alt+F3", false, 1, false},
        {"Alt+L Alt+O", true, 4, false},
    };
    for (const DialogCase& c : cases) {
        HeadlessBackend t{80, 25};
        ui::Application a{t};
        std::uint8_t palette = 1;
        bool symbols = false;
        t.keys(c.script);
        EXPECT_EQ(ColourOptions(&a, palette, symbols), c.confirmed) << c.script;
        EXPECT_EQ(palette, c.palette) << c.script;
        EXPECT_EQ(symbols, c.symbols) << c.script;
    }
}

TEST_F(ColourOptionsTest, GrayScalesRedrawAtOnceAndAreSaved) {
    const StartupSettings before = writeSettings(0);
    term.expect([this](HeadlessBackend&) { EXPECT_EQ(desktopAttr(), entry(0, 1)); });
    term.keys("Alt+G Enter");
    term.expect([this](HeadlessBackend&) {
        EXPECT_EQ(desktopAttr(), entry(2, 1));
        EXPECT_EQ(term.attr(0, 24), entry(2, 2));  // the status line
    });
    ChangeColourOptions(session);
    EXPECT_EQ(app.paletteNumber(), 2);
    StartupSettings stored = storedSettings();
    EXPECT_EQ(stored.ColourChoice, 2);
    stored.ColourChoice = before.ColourChoice;
    EXPECT_EQ(stored, before);  // nothing else of the record changed
    EXPECT_EQ(session.State.Settings.ColourChoice, 2);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(test::workingCopiesIn(dir.prefix()), "");
}

TEST_F(ColourOptionsTest, StandardStoresZero) {
    writeSettings(2);
    app.setPaletteNumber(2);
    term.keys("Alt+S Enter");
    ChangeColourOptions(session);
    EXPECT_EQ(app.paletteNumber(), 0);
    EXPECT_EQ(storedSettings().ColourChoice, 0);
    EXPECT_EQ(desktopAttr(), entry(0, 1));
}

TEST_F(ColourOptionsTest, EscKeepsPaletteAndMarkersButStillStoresTheNumber) {
    writeSettings(0);
    app.setPaletteNumber(3);
    term.keys("Down Tab Space Esc");
    ChangeColourOptions(session);
    EXPECT_EQ(app.paletteNumber(), 3);
    EXPECT_FALSE(app.useSymbols());
    EXPECT_EQ(storedSettings().ColourChoice, 3);
}

TEST_F(ColourOptionsTest, UseSymbolsStaysOnAndIsNotSaved) {
    const StartupSettings before = writeSettings(0);
    const std::string marker(1, static_cast<char>(0x10));  // ► before the focused item
    term.expect([&](HeadlessBackend& t) { EXPECT_FALSE(t.contains(marker)) << t.dump(); });
    term.keys("Tab Space Enter");
    ChangeColourOptions(session);
    EXPECT_TRUE(app.useSymbols());
    EXPECT_EQ(storedSettings(), before);
    // The next dialog shows the box checked and the markers.
    term.expect([&](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("[X] Use symbols")) << t.dump();
        EXPECT_TRUE(t.contains(marker)) << t.dump();
    });
    term.keys("Enter");
    ChangeColourOptions(session);
    EXPECT_TRUE(app.useSymbols());
}

TEST_F(ColourOptionsTest, MissingStartupFileIsReportedAndThePaletteStillApplies) {
    term.keys("Alt+E Enter");
    ChangeColourOptions(session);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error: " + IOErrorText(2));
    EXPECT_EQ(app.paletteNumber(), 1);
    EXPECT_EQ(desktopAttr(), entry(1, 1));
    EXPECT_FALSE(dir.exists("startup.dat"));
}

TEST_F(ColourOptionsTest, DamagedStartupFileIsReportedAndLeftAlone) {
    dir.write("startup.dat", std::string(40, 'x'));
    term.keys("Alt+E Enter");
    ChangeColourOptions(session);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(dir.read("startup.dat"), std::string(40, 'x'));
    EXPECT_EQ(app.paletteNumber(), 1);
}

}  // namespace
}  // namespace vantrel
