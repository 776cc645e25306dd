// The menu bar and the status line: shortcuts, Alt+letter and F10, moving in the menus by
// keys and mouse, the help context while a menu is open, and the status keys.
#include <gtest/gtest.h>

#include "toolkit_probes.h"
#include "ui/help_viewer.h"
#include "ui/window.h"

namespace vantrel::ui {
namespace {

Menu sampleMenu() {
    return {
        Submenu{"\xF0",
                1,
                {
                    MenuItem{"~A~bout", "", 0, 102, 2},
                    MenuItem{"C~o~lors", "Alt-O", key::AltO, 103, 3},
                    MenuItem{},
                    MenuItem{"E~x~it", "Alt-X", key::AltX, cm::Quit, 11},
                }},
        Submenu{"~S~tocks",
                12,
                {
                    MenuItem{"~A~dd Stock", "Alt-A", key::AltA, 113, 13},
                    MenuItem{},
                    MenuItem{"Add ~N~ew stock prices", "F5", key::F5, 116, 16},
                    MenuItem{"Delete Stock ~P~rices", "F6", key::F6, 117, 17},
                }},
        Submenu{"~C~harts",
                23,
                {
                    MenuItem{"~L~ine", "Alt-L", key::AltL, 124, 24},
                    MenuItem{"~B~ar", "Alt-B", key::AltB, 125, 25},
                }},
    };
}

std::vector<StatusItem> sampleStatus() {
    return {{"~F10~ Menu", key::F10, cm::Menu},
            {"~F1~ Help", key::F1, cm::Help},
            {"~Alt-F3~ Close", key::AltF3, cm::Close},
            {"~Alt-X~ Exit", key::AltX, cm::Quit}};
}

// Logs the program commands that reach it, and the help context of every Help command its
// event filter sees (the way the program's own filter opens help).
class MenuApp : public Application {
  public:
    explicit MenuApp(Backend& b) : Application(b) {
        setMenu(sampleMenu());
        setStatusItems(sampleStatus());
    }
    void getEvent(Event& e) override {
        Application::getEvent(e);
        if (e.what == EventKind::Command && e.message.command == cm::Help) {
            helpAsked.push_back(helpContext());
            e.clear();
        }
    }
    void handleEvent(Event& e) override {
        Application::handleEvent(e);
        if (e.what == EventKind::Command && e.message.command >= 100) {
            commands.push_back(e.message.command);
            e.clear();
        }
    }
    std::vector<std::uint16_t> commands;
    std::vector<std::uint16_t> helpAsked;
};

class Menus : public ::testing::Test {
  protected:
    HeadlessBackend term{80, 25};
    MenuApp app{term};
    bool boxShown(HeadlessBackend& t, const char* entry) { return t.contains(entry); }
};

TEST_F(Menus, BarShowsTitlesWithHotLettersAndTheStatusLineItsKeys) {
    app.flush();
    EXPECT_EQ(term.text(0, 0, 28), "  \xF0  Stocks  Charts         ");
    Attr normal = applicationPalette(0)[1];  // menu entry 2
    Attr hot = applicationPalette(0)[3];     // menu entry 4
    EXPECT_EQ(term.attr(5, 0), hot);         // the S of Stocks
    EXPECT_EQ(term.attr(6, 0), normal);
    EXPECT_EQ(term.text(0, 24, 40), " F10 Menu  F1 Help  Alt-F3 Close  Alt-X ");
    EXPECT_EQ(term.attr(1, 24), hot);
    EXPECT_EQ(term.attr(5, 24), normal);
}

TEST_F(Menus, ShortcutRunsItsCommandWithoutOpeningAMenu) {
    term.keys("F5").expect([&](HeadlessBackend& t) {
        EXPECT_FALSE(t.contains("Add Stock"));
        EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{116}));
    });
    term.keys("Alt+B");
    app.run();
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{116, 125}));
}

TEST_F(Menus, AltLetterOpensItsMenuAndArrowsSkipSeparators) {
    term.keys("Alt+S").expect([&](HeadlessBackend& t) {
        auto at = t.find("Add Stock");
        ASSERT_TRUE(at.has_value()) << t.dump();
        EXPECT_EQ(at->y, 2);
        // The shortcut text stands at the right of its entry.
        EXPECT_NE(t.row(2).find("Alt-A"), std::string::npos);
        EXPECT_NE(t.row(4).find("F5"), std::string::npos);
        EXPECT_EQ(app.menuBar().highlightedItem(), 0);
    });
    term.keys("Down").expect(
        [&](HeadlessBackend&) { EXPECT_EQ(app.menuBar().highlightedItem(), 2); });
    term.keys("End Home Up Enter");
    app.run();
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{117}));
}

TEST_F(Menus, F10ThenArrowsAcrossTitlesAndHotLetterChooses) {
    // F10 lights the first title without opening it; Down opens it.
    term.keys("F10").expect([&](HeadlessBackend& t) {
        EXPECT_TRUE(app.menuBar().active());
        EXPECT_FALSE(t.contains("About"));
    });
    term.keys("Down").expect([&](HeadlessBackend& t) { EXPECT_TRUE(t.contains("About")); });
    term.keys("Right Right").expect([&](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Line"));
        EXPECT_FALSE(t.contains("About"));
    });
    term.keys("Left 'n'");  // N: Add New stock prices in Stocks
    app.run();
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{116}));
}

TEST_F(Menus, EscClosesThePullDownThenLeavesTheBar) {
    term.keys("Alt+C Esc").expect([&](HeadlessBackend& t) {
        EXPECT_TRUE(app.menuBar().active());
        EXPECT_FALSE(t.contains("Line"));
    });
    term.keys("Esc").expect([&](HeadlessBackend&) { EXPECT_FALSE(app.menuBar().active()); });
    term.keys("Alt+S Alt+C Esc Esc 'x'");  // a letter after the menu is just a key
    app.run();
    EXPECT_TRUE(app.commands.empty());
}

TEST_F(Menus, AViewInFrontOfTheBarStaysVisibleWhileAMenuRuns) {
    // Inserted after the bar on its line, as the program's date is.
    app.insert(
        std::make_unique<test::Probe>(Rect(70, 0, 80, 1), "STAMP", nullptr, Flags<Option>{}));
    auto stampShown = [](HeadlessBackend& t) { EXPECT_EQ(t.text(70, 0, 5), "STAMP") << t.dump(); };
    term.keys("Alt+S").expect([&](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Add Stock"));
        stampShown(t);
    });
    term.keys("Esc").expect(stampShown);
    term.keys("Esc").expect(stampShown);
    term.click(14, 0).expect(stampShown);
    term.keys("Esc Esc");
    app.run();
    EXPECT_TRUE(app.commands.empty());
}

TEST_F(Menus, MouseOpensAMenuOnItsTitleAndChoosesAnEntry) {
    // "Charts" starts at column 12; its box below it, "Bar" on screen row 3.
    term.click(14, 0).expect([&](HeadlessBackend& t) { EXPECT_TRUE(t.contains("Line")); });
    auto bar = std::optional<Point>();
    term.expect([&](HeadlessBackend& t) { bar = t.find("Bar "); });
    term.click(15, 3);
    // A press outside the menus closes them without a command.
    term.click(2, 0).expect([&](HeadlessBackend& t) { EXPECT_TRUE(t.contains("About")); });
    term.click(60, 15);
    app.run();
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->y, 3);
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{125}));
    EXPECT_FALSE(app.menuBar().active());
}

TEST_F(Menus, PressOnATitleDraggedDownToAnEntryChoosesItOnRelease) {
    // Pressed on "Stocks", dragged to "Delete Stock Prices" (screen row 5), released there.
    term.mouseDown(6, 0).mouseMove(6, 1).mouseMove(6, 2).mouseMove(6, 3).mouseMove(6, 4);
    term.expect([&](HeadlessBackend&) { EXPECT_EQ(app.menuBar().highlightedItem(), 2); });
    term.mouseMove(6, 5).mouseUp(6, 5);
    app.run();
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{117}));
}

TEST_F(Menus, HelpContextIsTheHighlightedEntryWhileAMenuIsOpen) {
    auto w = std::make_unique<Window>(Rect(5, 5, 40, 15), "Work");
    w->setHelpCtx(40);
    app.insertWindow(std::move(w));
    // F1 on "Bar", on the Charts title with its box closed, then with no menu open.
    term.keys("Alt+C Down F1 Esc F1 Esc F1");
    app.run();
    EXPECT_EQ(app.helpAsked, (std::vector<std::uint16_t>{25, 23, 40}));
    EXPECT_TRUE(app.commands.empty());
}

TEST_F(Menus, HelpContextInADialogIsTheFocusedControlsElseTheDialogs) {
    Dialog d(Point{40, 10}, "Context");
    d.setHelpCtx(45);
    d.add<test::Probe>(Rect(2, 2, 10, 3), "plain", nullptr)->setHelpCtx(0);
    d.add<test::Probe>(Rect(2, 4, 10, 5), "own", nullptr)->setHelpCtx(50);
    term.keys("F1 Tab F1 Esc");
    app.execDialog(d);
    EXPECT_EQ(app.helpAsked, (std::vector<std::uint16_t>{45, 50}));
}

// Opens a modal window from the event filter, as the program's help does, even while a
// menu is open.
class HelpOpeningApp : public MenuApp {
  public:
    using MenuApp::MenuApp;
    void getEvent(Event& e) override {
        Application::getEvent(e);
        if (e.what == EventKind::Command && e.message.command == cm::Help) {
            e.clear();
            helpAsked.push_back(helpContext());
            HelpWindow w(HelpTopic{helpContext(), {"Topic text"}});
            results.push_back(execDialog(w));
        }
    }
    std::vector<std::uint16_t> results;
};

TEST(MenusAndModalWindows, WindowOpenedWhileAMenuIsOpenClosesFirstAndTheScriptEndUnwinds) {
    HeadlessBackend term(80, 25);
    HelpOpeningApp app(term);
    term.keys("Alt+C Down F1").expect([&](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Topic text")) << t.dump();
    });
    // Esc closes the window, the menu stays open for the Enter that follows.
    term.keys("Esc").expect([&](HeadlessBackend& t) {
        EXPECT_FALSE(t.contains("Topic text"));
        EXPECT_TRUE(app.menuBar().active());
    });
    term.keys("Enter");
    // Then one more, left open when the script runs out: everything still ends.
    term.keys("F10 F1");  // the first title lit: its own topic
    EXPECT_EQ(app.run(), cm::Quit);
    EXPECT_EQ(app.helpAsked, (std::vector<std::uint16_t>{25, 1}));
    EXPECT_EQ(app.results, (std::vector<std::uint16_t>{cm::Cancel, cm::Cancel}));
    EXPECT_EQ(app.commands, (std::vector<std::uint16_t>{125}));
}

TEST_F(Menus, StatusKeysWorkByKeyAndByClickAlsoInsideAModalDialog) {
    struct Watcher : Dialog {
        using Dialog::Dialog;
        void handleEvent(Event& e) override {
            if (e.what == EventKind::Command && e.message.command == cm::Close) ++closes;
            Dialog::handleEvent(e);
        }
        int closes = 0;
    };
    Watcher d(Point{30, 8}, "Modal");
    // F1 in the dialog reaches the filter; a click on "Alt-F3 Close" closes the dialog.
    term.keys("F1").click(24, 24);
    EXPECT_EQ(app.execDialog(d), cm::Cancel);
    EXPECT_EQ(d.closes, 1);
    EXPECT_EQ(app.helpAsked.size(), 1u);
    EXPECT_TRUE(term.scriptDone());
    // Clicking "Alt-X Exit" ends the program.
    term.click(36, 24).keys("F5");
    EXPECT_EQ(app.run(), cm::Quit);
    EXPECT_TRUE(app.commands.empty());
}

}  // namespace
}  // namespace vantrel::ui
