// MainApp on the headless screen: the menu line and status line, help on F1 for the
// highlighted entry or the focused view, the help window's place, a missing or damaged help
// file, the mouse filter, command dispatch and the ways out.
#include "shell/main_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/help_source.h"
#include "shell/menu_framework.h"
#include "shell_fixture.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

using ui::HeadlessBackend;

// Drives whole runs of MainApp from scripted keys and clicks and reads the result off the text
// screen. A test usually queues keys and expect callbacks on a HeadlessBackend first, then builds
// the app and calls run(), which plays the steps in order and returns when they are used up or the
// program quits. The callbacks see the screen as it stands at their place in the script, and flags
// set inside them prove afterwards that they ran. The menu tables and help path live in the shared
// Framework(), so they must be filled before the app runs and cleared after it.
constexpr int kHelpLeft = (80 - 52) / 2;  // centred on the 80 by 23 desktop
// The leading 1 skips the menu line. For a help window of 52 by 14 the corner comes to column 14
// and row 1 + 9 / 2 = 5, the integer division dropping the half row.
constexpr int kHelpTop = 1 + (23 - 14) / 2;

class MainAppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        menus.table.HelpFilePath = test::WriteNumberedHelpFile(dir, {0, 1, 2, 12, 23, 24, 25, 26});
    }
    test::BuiltMenus menus;
    test::TempDir dir;
    HeadlessBackend term{80, 25};
    Session session;
};

TEST_F(MainAppTest, MenuLineShowsFivePulldownsAndStatusLineFourKeys) {
    bool checked = false;
    term.expect([&](HeadlessBackend& t) {
        checked = true;
        EXPECT_EQ(t.charAt(2, 0), 0xF0) << t.dump();  // ≡
        EXPECT_EQ(t.text(0, 0, 41), "  \xF0  Stocks  Reports  Charts  Auto-Entry ") << t.dump();
        std::string status = t.row(24);
        for (const char* key : {"F10 Menu", "F1 Help", "Alt-F3 Close", "Alt-X Exit"})
            EXPECT_NE(status.find(key), std::string::npos) << key << "\n" << t.dump();
    });
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_TRUE(checked);
}

TEST_F(MainAppTest, F1OnHighlightedBarEntryShowsTopic25InCentredHelpWindow) {
    bool shown = false;
    term.keys("Alt+C Down F1").expect([&](HeadlessBackend& t) {
        // In front of the open pull-down, which would otherwise cover the text.
        shown = t.contains("Topic 25 text");
        EXPECT_TRUE(shown) << t.dump();
        EXPECT_TRUE(t.contains("\xCD Help \xCD")) << t.dump();
        EXPECT_EQ(t.charAt(kHelpLeft, kHelpTop), 0xC9) << t.dump();            // ╔
        EXPECT_EQ(t.charAt(kHelpLeft + 51, kHelpTop + 13), 0xBC) << t.dump();  // ╝
    });
    term.keys("Esc").expect([](HeadlessBackend& t) {
        EXPECT_FALSE(t.contains("Topic 25 text")) << t.dump();
        EXPECT_TRUE(t.contains("Point & Figure")) << "the menu stays open\n" << t.dump();
    });
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_TRUE(shown);
}

TEST_F(MainAppTest, HelpContextFollowsTheHighlight) {
    struct Simple {
        const char* keys;
        const char* topic;
    } simple[] = {{"F1", "Topic 0 text"},             // no menu open, nothing focused
                  {"F10 F1", "Topic 1 text"},         // the first title lit, its box shut
                  {"F10 Down F1", "Topic 2 text"},    // "~A~bout" highlighted
                  {"Alt+C F1", "Topic 24 text"},      // "~L~ine"
                  {"Alt+C Up F1", "Topic 26 text"}};  // wrapped round to "~P~oint & Figure"
    for (const Simple& c : simple) {
        SCOPED_TRACE(c.keys);
        HeadlessBackend t(80, 25);
        bool shown = false;
        t.keys(c.keys).expect([&](HeadlessBackend& s) {
            shown = s.contains(c.topic);
            EXPECT_TRUE(shown) << s.dump();
            if (std::string(c.keys) == "F1") {
                EXPECT_TRUE(s.contains("\xCD Help \xCD")) << s.dump();
            }
        });
        t.keys("Esc");
        MainApp app(t, session, menus.table);
        app.run();
        EXPECT_TRUE(shown);
    }
}

TEST_F(MainAppTest, HelpAskedForInsideTheHelpWindowOpensNoSecondOne) {
    bool checked = false;
    term.keys("F1 F1 F1 Esc").expect([&](HeadlessBackend& t) {
        checked = true;
        EXPECT_FALSE(t.contains("Topic 0 text")) << "one Esc closes the only window\n" << t.dump();
    });
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(app.helpOpen());
}

TEST_F(MainAppTest, TopicMissingFromTheFileShowsANote) {
    test::TempDir other;
    menus.table.HelpFilePath = test::WriteNumberedHelpFile(other, {25});
    bool shown = false;
    term.keys("F1").expect([&](HeadlessBackend& t) {
        shown = t.contains("No help is available");
        EXPECT_TRUE(shown) << t.dump();
    });
    term.keys("Esc");
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_TRUE(shown);
}

TEST_F(MainAppTest, UnusableHelpFileShowsCannotOpenEveryTime) {
    std::string sound = dir.read("stock.hlp");
    std::string flipped = sound;
    flipped[flipped.size() - 3] ^= 0x20;
    struct Case {
        const char* what;
        std::string bytes;  // written as the help file; "-" for no file at all
    } cases[] = {
        {"no file", "-"},
        {"empty", ""},
        {"garbage", std::string(300, '\x7F')},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"one byte changed", flipped},
        {"header only", sound.substr(0, 20)},
        {"text file", "This is not a help file.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir d;
        std::string path = d.prefix() + "stock.hlp";
        if (std::string(c.bytes) != "-") d.write("stock.hlp", c.bytes);
        menus.table.HelpFilePath = c.what == std::string("no file") ? "" : path;
        HeadlessBackend t(80, 25);
        int shown = 0;
        auto check = [&](HeadlessBackend& s) {
            if (s.contains("Cannot open Help File!")) ++shown;
            EXPECT_FALSE(s.contains("\xCD Help \xCD")) << s.dump();
        };
        t.keys("F1").expect(check).keys("Enter").keys("Alt+C Down F1").expect(check).keys("Enter");
        MainApp app(t, session, menus.table);
        app.run();
        EXPECT_EQ(shown, 2);
    }
}

TEST_F(MainAppTest, RightAndMiddlePressesAreIgnoredLeftOnesTaken) {
    bool stillRunning = false;
    term.click(2, 0, ui::button::Right)
        .click(2, 0, ui::button::Middle)
        .click(2, 0, ui::button::Left | ui::button::Right)
        .expect([](HeadlessBackend& t) { EXPECT_FALSE(t.contains("About")) << t.dump(); })
        .pause(500)
        .click(12, 24, ui::button::Right)  // "F1 Help"
        .click(40, 24, ui::button::Right)  // "Alt-X Exit"
        .expect([&](HeadlessBackend& t) {
            stillRunning = true;
            EXPECT_FALSE(t.contains("Topic 0 text")) << t.dump();
        })
        .pause(500)
        .click(2, 0)
        .expect([](HeadlessBackend& t) { EXPECT_TRUE(t.contains("About")) << t.dump(); })
        .keys("Esc Esc")
        .pause(500)
        .click(12, 24)
        .expect([](HeadlessBackend& t) { EXPECT_TRUE(t.contains("Topic 0 text")) << t.dump(); });
    MainApp app(term, session, menus.table);
    app.run();
    EXPECT_TRUE(stillRunning);
}

int gRuns = 0;
void CountRun(Session&) {
    ++gRuns;
}

TEST(MainAppDispatch, BoundProcedureRunsByShortcutAndByMenuUnboundCommandIgnored) {
    MenuTable menus = NewMenuTable();
    AddSubmenu(menus, "~T~ools");
    AddMenuItem(menus, "~C~ount", "F5", ui::key::F5, CountRun);  // command 102
    menus.Idle = nullptr;
    gRuns = 0;
    Session session;
    HeadlessBackend term(80, 25);
    term.keys("F5 Alt+T Enter F9").event(ui::Event::command(150)).event(ui::Event::command(102));
    {
        MainApp app(term, session, menus);
        app.run();
    }
    EXPECT_EQ(gRuns, 3);
}

TEST(MainAppIdle, IdleHookRunsOnEveryIdlePassNestedLoopsIncluded) {
    MenuTable menus = NewMenuTable();
    static int passes;
    passes = 0;
    menus.Idle = [](Session&, MainApp&) { ++passes; };
    Session session;
    HeadlessBackend term(80, 25);
    term.keys("F10 Esc");
    {
        MainApp app(term, session, menus);
        app.run();
    }
    EXPECT_GE(passes, 3);
}

TEST_F(MainAppTest, AltXAndExitEndTheRunAtOnce) {
    for (const char* keys : {"Alt+X", "F10 Up Enter", "F10 Down 'x'"}) {
        SCOPED_TRACE(keys);
        HeadlessBackend t(80, 25);
        t.keys(keys).keys("F1 Enter Esc Esc");  // never reached
        MainApp app(t, session, menus.table);
        EXPECT_EQ(app.run(), ui::cm::Quit);
        EXPECT_EQ(t.stepsLeft(), 4u);
    }
}

// The general help topic tells which Alt+letter opens which menu; a menu's letter that is also
// an entry's shortcut runs the entry instead, and the topic must not claim otherwise.
TEST_F(MainAppTest, GeneralHelpNamesExactlyTheAltLettersThatOpenMenus) {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/help/stock_help.txt", std::ios::binary);
    std::ostringstream source;
    source << in.rdbuf();
    std::vector<ui::HelpTopic> topics;
    std::string error;
    ASSERT_TRUE(CompileHelpSource(source.str(), topics, error)) << error;
    ASSERT_FALSE(topics.empty());
    std::string general;
    for (const ui::HelpTopic& t : topics)
        if (t.number == 0)
            for (const std::string& line : t.lines) general += line + " ";

    struct Menu {
        const char* key;
        const char* claim;
        const char* entry;  // shown only while the menu is open
    } menus[] = {
        {"Alt+S", "Alt+S the Stocks menu", "Delete Stock"},
        {"Alt+R", "Alt+R the Reports menu", "Buy/Sell Analysis"},
        {"Alt+C", "Alt+C the Charts menu", "Point & Figure"},
        {"Alt+A", "Alt+A the Auto-Entry menu", "User Defined"},
    };
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.key);
        HeadlessBackend t(80, 25);
        bool opened = false;
        t.keys(m.key).expect([&](HeadlessBackend& s) { opened = s.contains(m.entry); });
        t.keys("Esc Esc Esc Alt+X");
        MainApp app(t, session, this->menus.table);
        app.run();
        EXPECT_EQ(opened, general.find(m.claim) != std::string::npos) << general;
    }
}

TEST_F(MainAppTest, DateViewStandsOnTheLastElevenColumnsOfTheTopLine) {
    MainApp app(term, session, menus.table);
    ui::Rect r = app.dateViewBounds();
    EXPECT_EQ(r, ui::Rect(69, 0, 80, 1));
}

}  // namespace
}  // namespace vantrel
