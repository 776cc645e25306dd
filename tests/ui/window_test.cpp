// Windows on the desktop: the frame, moving and resizing by mouse and keyboard, zoom, close,
// next and previous window, the three window colour sets, windows that may only move and
// close, and non-modal windows that a command opens one after another.
#include "ui/window.h"

#include <gtest/gtest.h>

#include "toolkit_probes.h"
#include "ui/button.h"
#include "ui/dialog.h"

namespace vantrel::ui {
namespace {

// The screen cell of a window's own cell (x, y).
Point cell(const View& v, int x, int y) {
    return v.makeGlobal({x, y});
}

class Windows : public ::testing::Test {
  protected:
    HeadlessBackend term{80, 25};
    Application app{term};

    Window* open(const Rect& r, const char* title, int number = 0,
                 Flags<WindowFlag> flags = WindowFlag::All) {
        auto w = std::make_unique<Window>(r, title, number);
        w->setFlags(flags);
        return app.insertWindow(std::move(w));
    }
    std::string rowText(const View& v, int y) const {
        Point p = cell(v, 0, y);
        return term.text(p.x, p.y, v.width());
    }
};

TEST_F(Windows, ActiveFrameShowsTitleCloseIconNumberAndZoomIcon) {
    Window* w = open(Rect(10, 2, 40, 12), "Prices", 3);
    app.flush();
    std::string top = rowText(*w, 0);
    EXPECT_EQ(static_cast<std::uint8_t>(top[0]), 201);   // ╔
    EXPECT_EQ(static_cast<std::uint8_t>(top[29]), 187);  // ╗
    EXPECT_EQ(top.substr(2, 3), "[\xFE]");
    EXPECT_NE(top.find(" Prices "), std::string::npos);
    EXPECT_EQ(top[23], '3');
    EXPECT_EQ(top.substr(25, 3), "[\x18]");
    std::string bottom = rowText(*w, 9);
    EXPECT_EQ(static_cast<std::uint8_t>(bottom[0]), 200);   // ╚
    EXPECT_EQ(static_cast<std::uint8_t>(bottom[28]), 196);  // resize corner ─┘
    EXPECT_EQ(static_cast<std::uint8_t>(bottom[29]), 217);

    // A window in front makes it passive: single lines, no icons, the number kept.
    open(Rect(50, 2, 70, 8), "Other");
    app.flush();
    top = rowText(*w, 0);
    EXPECT_EQ(static_cast<std::uint8_t>(top[0]), 218);  // ┌
    EXPECT_EQ(top.find('['), std::string::npos);
    EXPECT_EQ(top[26], '3');
    EXPECT_NE(top.find(" Prices "), std::string::npos);
}

TEST_F(Windows, LongTitleIsCutClearOfTheIcons) {
    Window* w = open(Rect(0, 0, 20, 6), "A title far too long for the frame");
    app.flush();
    std::string top = rowText(*w, 0);
    EXPECT_EQ(top.substr(2, 3), "[\xFE]");
    EXPECT_EQ(top.substr(15, 3), "[\x18]");
    EXPECT_EQ(top.substr(6, 8), " A titl ");
}

struct ColourCase {
    WindowColors colors;
    int activeFrameEntry;  // application palette entry of the active frame
    int passiveFrameEntry;
};

class WindowColours : public Windows, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(WindowColours, FrameColoursComeFromTheWindowsOwnRangeOfTheApplicationPalette) {
    const ColourCase& c = GetParam();
    Window* w = open(Rect(2, 2, 30, 10), "Colours");
    w->setColors(c.colors);
    Window* front = open(Rect(40, 2, 60, 10), "Front");
    front->setColors(c.colors);
    for (int palette = 0; palette < kApplicationPaletteCount; ++palette) {
        app.setPaletteNumber(palette);
        Palette p = applicationPalette(palette);
        Point passive = cell(*w, 0, 0);
        Point active = cell(*front, 0, 0);
        EXPECT_EQ(term.attr(active.x, active.y), p[c.activeFrameEntry - 1]) << palette;
        EXPECT_EQ(term.attr(passive.x, passive.y), p[c.passiveFrameEntry - 1]) << palette;
    }
    app.setPaletteNumber(0);
}

INSTANTIATE_TEST_SUITE_P(Sets, WindowColours,
                         ::testing::Values(ColourCase{WindowColors::Blue, 9, 8},
                                           ColourCase{WindowColors::Cyan, 17, 16},
                                           ColourCase{WindowColors::Gray, 25, 24}));

TEST_F(Windows, DragByTheTitleMovesAndStaysOnTheDesktop) {
    Window* w = open(Rect(10, 2, 40, 12), "Drag");
    Point title = cell(*w, 12, 0);
    term.drag(title, {title.x + 5, title.y + 3})
        .expect([&](HeadlessBackend&) { EXPECT_EQ(w->bounds(), Rect(15, 5, 45, 15)); })
        .pause(500)
        .drag({title.x + 5, title.y + 3}, {title.x + 60, title.y + 30});
    app.run();
    // The whole window stays inside the desktop (80 by 23).
    EXPECT_EQ(w->bounds(), Rect(50, 13, 80, 23));
}

// A window that reacts to the first click (the calculator) moves with the press that brings
// it forward; one that does not (the calendar) only comes forward. Neither is closed by a
// press where its close icon shows only once it is active.
TEST_F(Windows, FirstPressOnTheTitleOfABackWindow) {
    for (bool firstClick : {true, false}) {
        Window* back = open(Rect(10, 2, 40, 12), "Back", 0, WindowFlag::Move | WindowFlag::Close);
        back->setOption(Option::FirstClick, firstClick);
        open(Rect(30, 8, 60, 18), "Front");
        Point title = cell(*back, 12, 0);
        const Rect moved = firstClick ? Rect(15, 5, 45, 15) : Rect(10, 2, 40, 12);
        term.drag(title, {title.x + 5, title.y + 3});
        term.expect([&](HeadlessBackend&) {
            EXPECT_EQ(app.desktop().current(), back) << firstClick;
            EXPECT_EQ(back->bounds(), moved) << firstClick;
        });
        term.keys("F6").pause(500);  // the other window to the front again
        // The close icon's cell on the screen (the desktop starts on the second line).
        term.click(moved.a.x + 3, moved.a.y + 1).expect([&](HeadlessBackend&) {
            EXPECT_EQ(app.desktop().children().size(), 2u) << firstClick;
            EXPECT_EQ(app.desktop().current(), back) << firstClick;
        });
        app.run();
        while (!app.desktop().children().empty())
            app.desktop().remove(*app.desktop().children().front());
    }
}

TEST_F(Windows, CornerDragResizesWithinTheLimits) {
    Window* w = open(Rect(10, 2, 40, 12), "Grow");
    Point corner = cell(*w, 29, 9);
    term.drag(corner, {corner.x + 4, corner.y + 2})
        .expect([&](HeadlessBackend&) { EXPECT_EQ(w->bounds(), Rect(10, 2, 44, 14)); })
        .pause(500)
        .drag({corner.x + 4, corner.y + 2}, {corner.x - 40, corner.y - 20});
    app.run();
    EXPECT_EQ(w->width(), kMinWindowWidth);
    EXPECT_EQ(w->height(), kMinWindowHeight);
}

TEST_F(Windows, KeyboardMoveAndResizeAndEscPutsItBack) {
    Window* w = open(Rect(10, 2, 40, 12), "Keys");
    term.keys("Ctrl+F5 Right Right Down Ctrl+Right Ctrl+Down Ctrl+Down Enter")
        .expect([&](HeadlessBackend&) { EXPECT_EQ(w->bounds(), Rect(12, 3, 43, 15)); })
        .keys("Ctrl+F5 Left Left Up Ctrl+Left Esc")
        .expect([&](HeadlessBackend&) { EXPECT_EQ(w->bounds(), Rect(12, 3, 43, 15)); });
    app.run();
}

// While it is moved or resized the window shows it: a single-line frame in the icon colour
// and no icons, back to its active frame when the move ends.
TEST_F(Windows, FrameShowsAMoveInProgress) {
    Window* w = open(Rect(10, 2, 40, 12), "Keys", 0, WindowFlag::Move | WindowFlag::Close);
    const Attr icon = w->getColor(window_color::FrameIcon);
    auto frameIs = [&](std::uint8_t ch, bool moving) {
        return [&, ch, moving](HeadlessBackend& t) {
            Point c = cell(*w, 0, 0);
            EXPECT_EQ(t.charAt(c.x, c.y), ch) << t.dump();
            EXPECT_EQ(t.charAt(c.x + 3, c.y) == 254, !moving) << t.dump();  // the close mark
            if (moving) {
                EXPECT_EQ(t.attr(c.x, c.y), icon);
            }
        };
    };
    term.keys("Ctrl+F5").expect(frameIs(218, true));
    term.keys("Right").expect(frameIs(218, true));
    term.keys("Enter").expect(frameIs(201, false));
    // Now at (11, 2): its title on screen row 3. Dragged by two columns and one row.
    term.mouseDown(23, 3).mouseMove(25, 4).expect(frameIs(218, true));
    term.mouseUp(25, 4).expect(frameIs(201, false));
    app.run();
    EXPECT_EQ(w->bounds(), Rect(13, 3, 43, 13));
}

TEST_F(Windows, ZoomByCommandIconAndTitleDoubleClick) {
    Window* w = open(Rect(10, 2, 40, 12), "Zoom");
    const Rect desk = app.desktop().extent();
    term.event(Event::command(cm::Zoom)).expect([&](HeadlessBackend&) {
        EXPECT_EQ(w->bounds(), desk);
        EXPECT_TRUE(w->zoomed());
    });
    term.event(Event::command(cm::Zoom)).expect([&](HeadlessBackend&) {
        EXPECT_EQ(w->bounds(), Rect(10, 2, 40, 12));
    });
    Point icon = cell(*w, 26, 0);
    term.click(icon.x, icon.y).expect([&](HeadlessBackend& t) {
        EXPECT_EQ(w->bounds(), desk);
        EXPECT_EQ(t.charAt(76, 1), 18);  // the icon now shows ↕
    });
    term.pause(500).doubleClick(40, 1).expect(
        [&](HeadlessBackend&) { EXPECT_EQ(w->bounds(), Rect(10, 2, 40, 12)); });
    app.run();
}

TEST_F(Windows, AltF3AndTheCloseIconCloseTheFrontWindowOnly) {
    Window* back = open(Rect(0, 0, 30, 10), "Back", 1);
    Window* front = open(Rect(20, 5, 50, 15), "Front", 2);
    (void)front;
    term.keys("Alt+F3").expect([&](HeadlessBackend& t) {
        ASSERT_EQ(app.desktop().children().size(), 1u);
        EXPECT_EQ(app.desktop().current(), back);
        EXPECT_FALSE(t.contains(" Front "));
        EXPECT_EQ(t.charAt(0, 1), 201);  // the back window is active now
    });
    Point icon = cell(*back, 3, 0);
    term.click(icon.x, icon.y).expect([&](HeadlessBackend& t) {
        EXPECT_TRUE(app.desktop().children().empty());
        EXPECT_FALSE(t.contains(" Back "));
    });
    app.run();
}

TEST_F(Windows, NextAndPreviousWindowCycleTheStack) {
    Window* a = open(Rect(0, 0, 30, 10), "A");
    Window* b = open(Rect(5, 2, 35, 12), "B");
    Window* c = open(Rect(10, 4, 40, 14), "C");
    std::vector<View*> seen;
    auto note = [&](HeadlessBackend&) { seen.push_back(app.desktop().current()); };
    term.keys("F6").expect(note).keys("F6").expect(note).keys("F6").expect(note);
    term.keys("Shift+F6").expect(note).keys("Shift+F6").expect(note);
    app.run();
    EXPECT_EQ(seen, (std::vector<View*>{b, a, c, a, b}));
    // The current window is always the front one.
    EXPECT_EQ(app.desktop().zOrder().back(), app.desktop().current());
}

TEST_F(Windows, MoveAndCloseOnlyWindowNeitherZoomsNorResizes) {
    Window* w = open(Rect(1, 1, 23, 11), "Calendar", 0, WindowFlag::Move | WindowFlag::Close);
    w->setColors(WindowColors::Cyan);
    app.flush();
    std::string top = rowText(*w, 0);
    EXPECT_EQ(top.substr(2, 3), "[\xFE]");
    EXPECT_EQ(top.find('\x18'), std::string::npos);
    EXPECT_NE(top.find(" Calendar "), std::string::npos);
    Point corner = cell(*w, 21, 9);
    term.event(Event::command(cm::Zoom))
        .keys("Ctrl+F5 Ctrl+Right Ctrl+Down Right Enter")
        .drag(corner, {corner.x + 5, corner.y + 3})
        .expect([&](HeadlessBackend&) { EXPECT_EQ(w->bounds(), Rect(2, 1, 24, 11)); })
        .keys("Alt+F3")
        .expect([&](HeadlessBackend&) { EXPECT_TRUE(app.desktop().children().empty()); });
    app.run();
}

// A view that counts presses and the repeats a held button sends it, without a tracking
// loop of its own (the calendar's arrows work this way).
struct RepeatCounter : View {
    RepeatCounter(const Rect& r) : View(r) { setOption(Option::Selectable); }
    void handleEvent(Event& e) override {
        View::handleEvent(e);
        if (e.what == EventKind::MouseDown) ++presses, e.clear();
        if (e.what == EventKind::MouseAuto) ++repeats, e.clear();
    }
    int presses = 0, repeats = 0;
};

TEST_F(Windows, HeldButtonRepeatsReachTheViewUnderTheMouse) {
    Window* w = open(Rect(1, 1, 23, 11), "Calendar", 0, WindowFlag::Move | WindowFlag::Close);
    auto* counter = w->add<RepeatCounter>(w->interior());
    Point p = cell(*counter, 15, 0);
    // First repeat after 400 ms, then every 100 ms while held.
    term.mouseDown(p.x, p.y).pause(1000).mouseUp(p.x, p.y).pause(1000);
    app.run();
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->repeats, 7);
}

// An application whose command 107 opens one more non-modal window each time, the way the
// calculator and calendar commands do.
class OpeningApp : public Application {
  public:
    using Application::Application;
    void handleEvent(Event& e) override {
        Application::handleEvent(e);
        if (e.what == EventKind::Command && e.message.command == 107) {
            e.clear();
            int n = static_cast<int>(desktop().children().size());
            insertWindow(std::make_unique<Window>(Rect(2 * n, n, 2 * n + 24, n + 8), "Tool"));
        }
    }
};

// On a terminal larger than 80 by 25, windows and dialogs at fixed places show as on an 80 by
// 25 screen whose desktop is centred in the larger one; centred ones stay centred.
TEST(FixedPlaces, WindowsAtFixedPlacesMoveWithTheCentredArea) {
    HeadlessBackend term{100, 30};  // desktop 100 x 28: the 80 x 23 area starts at (10, 2)
    Application app{term};
    EXPECT_EQ(app.desktop().fixedPlaceOrigin(), (Point{10, 2}));
    Window* fixed = app.insertWindow(std::make_unique<Window>(Rect(5, 3, 29, 18), "Calc", 0));
    EXPECT_EQ(fixed->bounds(), Rect(15, 5, 39, 20));
    Dialog centred(Point{30, 8}, "Query");
    Dialog colours(Rect(18, 4, 52, 19), "Color Options");
    term.expect([&](HeadlessBackend& t) {
        EXPECT_EQ(colours.bounds(), Rect(28, 6, 62, 21));
        EXPECT_EQ(t.find("Color Options")->y, 1 + 6);
        app.desktop().execView(centred);
    });
    term.expect([&](HeadlessBackend&) { EXPECT_EQ(colours.bounds(), Rect(28, 6, 62, 21)); });
    term.keys("Esc");
    app.desktop().execView(colours);
    EXPECT_EQ(colours.bounds(), Rect(18, 4, 52, 19));  // out again: its own bounds
    app.desktop().execView(centred);
    EXPECT_EQ(centred.bounds(), Rect(35, 10, 65, 18));  // (100 - 30) / 2, (28 - 8) / 2

    // Run a second time, the dialog lands at the same place, not twice as far.
    term.expect([&](HeadlessBackend&) { EXPECT_EQ(colours.bounds(), Rect(28, 6, 62, 21)); });
    term.keys("Esc");
    app.desktop().execView(colours);

    // The terminal grows and shrinks: the open window keeps its place in the centred area.
    term.resize(120, 35).expect([&](HeadlessBackend&) {
        EXPECT_EQ(fixed->bounds(), Rect(25, 8, 49, 23));  // origin (20, 5)
    });
    term.resize(80, 25).expect(
        [&](HeadlessBackend&) { EXPECT_EQ(fixed->bounds(), Rect(5, 3, 29, 18)); });
    app.run();
}

// A centred dialog that is open while the terminal changes size stays in the middle: it is not
// left where the old size put it, nor pushed against the edge of a smaller screen.
TEST(FixedPlaces, AnOpenCentredDialogStaysCentredWhenTheTerminalChangesSize) {
    HeadlessBackend term{132, 43};  // desktop 132 x 41
    Application app{term};
    Dialog list(Point{49, 20}, "Stock History");
    auto centredIn = [&](int w, int h) {
        return Rect((w - 49) / 2, (h - 2 - 20) / 2, (w - 49) / 2 + 49, (h - 2 - 20) / 2 + 20);
    };
    term.expect([&](HeadlessBackend&) { EXPECT_EQ(list.bounds(), centredIn(132, 43)); })
        .resize(80, 25)
        .expect([&](HeadlessBackend& t) {
            EXPECT_EQ(list.bounds(), centredIn(80, 25));
            EXPECT_EQ(t.find("Stock History")->y, 1 + centredIn(80, 25).a.y);
        })
        .resize(132, 43)
        .expect([&](HeadlessBackend&) { EXPECT_EQ(list.bounds(), centredIn(132, 43)); })
        .resize(81, 26)
        .expect([&](HeadlessBackend&) { EXPECT_EQ(list.bounds(), centredIn(81, 26)); })
        .keys("Esc");
    app.desktop().execView(list);
}

TEST(FixedPlaces, AnEightyByTwentyFiveScreenKeepsEveryPlace) {
    HeadlessBackend term{80, 25};
    Application app{term};
    EXPECT_EQ(app.desktop().fixedPlaceOrigin(), (Point{0, 0}));
    Window* w = app.insertWindow(std::make_unique<Window>(Rect(5, 3, 29, 18), "Calc", 0));
    EXPECT_EQ(w->bounds(), Rect(5, 3, 29, 18));
}

TEST(NonModalWindows, EachCommandOpensAnotherWindowAndTheLoopGoesOn) {
    HeadlessBackend term(80, 25);
    OpeningApp app(term);
    term.event(Event::command(107))
        .event(Event::command(107))
        .event(Event::command(107))
        .expect([&](HeadlessBackend& t) {
            EXPECT_EQ(app.desktop().children().size(), 3u);
            EXPECT_EQ(app.desktop().current(), app.desktop().zOrder().back());
            EXPECT_EQ(t.charAt(4, 3), 201);  // the newest window is the active one
            EXPECT_EQ(t.charAt(0, 1), 218);
        })
        .keys("Alt+F3")
        .expect([&](HeadlessBackend&) { EXPECT_EQ(app.desktop().children().size(), 2u); });
    EXPECT_EQ(app.run(), cm::Quit);
}

// The calculator's keys: buttons that never take the focus and broadcast their command,
// carrying themselves, to a display that is the only control with the focus.
struct Display : View {
    Display(const Rect& r) : View(r) { setOption(Option::Selectable); }
    void handleEvent(Event& e) override {
        View::handleEvent(e);
        if (e.what == EventKind::Broadcast && e.message.command == 100) {
            pressed += static_cast<Button*>(e.message.info)->title();
            e.clear();
        }
    }
    std::string pressed;
};

TEST(NonModalWindows, ButtonsThatCannotTakeTheFocusBroadcastToTheDisplay) {
    HeadlessBackend term(80, 25);
    Application app(term);
    auto calc = std::make_unique<Dialog>(Rect(5, 3, 29, 18), "Calculator");
    calc->setOption(Option::FirstClick);
    std::vector<Button*> keys;
    for (int i = 0; i < 3; ++i) {
        int x = i * 5 + 2;
        auto* b =
            calc->add<Button>(Rect(x, 4, x + 5, 6), std::string(1, static_cast<char>('7' + i)), 100,
                              ButtonFlag::Broadcast);
        b->setOption(Option::Selectable, false);
        keys.push_back(b);
    }
    auto* display = calc->add<Display>(Rect(3, 2, 21, 3));
    Dialog* d = static_cast<Dialog*>(app.insertWindow(std::move(calc)));
    EXPECT_EQ(d->current(), display);
    // Another window in front: the first click on a key both selects the calculator and
    // presses the key.
    app.insertWindow(std::make_unique<Window>(Rect(40, 3, 70, 12), "Other"));
    Point seven = keys[0]->makeGlobal({2, 0});
    Point nine = keys[2]->makeGlobal({2, 0});
    term.click(seven.x, seven.y).keys("Tab Tab").pause(500).click(nine.x, nine.y);
    app.run();
    EXPECT_EQ(display->pressed, "79");
    EXPECT_EQ(d->current(), display);
    EXPECT_EQ(app.desktop().current(), d);
}

}  // namespace
}  // namespace vantrel::ui
