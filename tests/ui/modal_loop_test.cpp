// The event loop: Esc and Enter in dialogs, nested execView/endModal, the put-back queue,
// the application's event filter and idle pass inside nested loops, mouse auto-repeat.
#include <gtest/gtest.h>

#include "toolkit_probes.h"

namespace vantrel::ui {
namespace {

using test::Log;
using test::Probe;

struct DialogEndCase {
    const char* keys;
    bool withDefaultTaker;
    bool focusedTakesEnter;
    std::uint16_t expected;
};

class DialogEnd : public ::testing::TestWithParam<DialogEndCase> {};

TEST_P(DialogEnd, EndsWithTheRightCommand) {
    const DialogEndCase& c = GetParam();
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{40, 12}, "End");
    d.add<Probe>(Rect(2, 2, 10, 3), "field", nullptr, Option::Selectable, c.focusedTakesEnter);
    if (c.withDefaultTaker) d.add<test::DefaultTaker>(Rect(2, 4, 10, 5), cm::OK);
    term.keys(c.keys);
    EXPECT_EQ(app.execDialog(d), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogEnd,
    ::testing::Values(
        DialogEndCase{"Esc", true, false, cm::Cancel},
        // Enter goes to the default button wherever the focus is.
        DialogEndCase{"Enter", true, false, cm::OK},
        // With nobody to take Enter the dialog stays; the script's end then cancels it.
        DialogEndCase{"Enter", false, false, cm::Cancel},
        // A focused control that uses Enter itself keeps it from the default button.
        DialogEndCase{"Enter", true, true, cm::Cancel}));

TEST(ModalLoop, OkCancelYesNoEndAModalDialog) {
    for (std::uint16_t c : {cm::OK, cm::Cancel, cm::Yes, cm::No}) {
        HeadlessBackend term(80, 25);
        Application app(term);
        Dialog d(Point{40, 12}, "End");
        term.event(Event::command(c));
        EXPECT_EQ(app.execDialog(d), c);
    }
}

TEST(ModalLoop, ValidCanRefuseToEndAndCloseOfAModalDialogCancels) {
    struct Picky : Dialog {
        using Dialog::Dialog;
        bool valid(std::uint16_t c) override { return c != cm::OK || ++asked > 1; }
        int asked = 0;
    };
    HeadlessBackend term(80, 25);
    Application app(term);
    Picky d(Point{40, 12}, "Picky");
    term.event(Event::command(cm::OK)).event(Event::command(cm::OK));
    EXPECT_EQ(app.execDialog(d), cm::OK);
    EXPECT_EQ(d.asked, 2);

    Picky d2(Point{40, 12}, "Closing");
    // Alt+F3 ends it at once (the key after it stays unread), without the status line.
    term.keys("Alt+F3 F2");
    EXPECT_EQ(app.execDialog(d2), cm::Cancel);
    EXPECT_EQ(term.stepsLeft(), 1u);
}

// Opens a second dialog from inside the first when F2 reaches it.
struct Opener : Dialog {
    Opener(Log* l) : Dialog(Point{40, 12}, "Outer"), log(l) {}
    void handleEvent(Event& e) override {
        if (e.what == EventKind::Key && e.key.code == key::F2) {
            e.clear();
            Dialog inner(Point{20, 6}, "Inner");
            inner.add<Probe>(Rect(2, 2, 10, 3), "inner", log);
            std::uint16_t r = application()->execDialog(inner);
            log->push_back("inner:" + std::to_string(r));
            return;
        }
        Dialog::handleEvent(e);
    }
    Log* log;
};

TEST(ModalLoop, NestedDialogsEndInnermostFirst) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Log log;
    Opener outer(&log);
    bool bothShown = false;
    term.keys("F2")
        .expect(
            [&](HeadlessBackend& t) { bothShown = t.contains(" Outer ") && t.contains(" Inner "); })
        .keys("Enter")  // the inner probe sees it first but leaves it; no default button
        .event(Event::command(cm::Yes))
        .expect([&](HeadlessBackend& t) { EXPECT_FALSE(t.contains(" Inner ")); })
        .event(Event::command(cm::No));
    EXPECT_EQ(app.execDialog(outer), cm::No);
    EXPECT_TRUE(bothShown);
    EXPECT_EQ(log, (Log{"inner:Enter", "inner:" + std::to_string(cm::Yes)}));
}

TEST(ModalLoop, ScriptEndUnwindsEveryNestedLoopAndTheApplication) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Log log;
    Opener* outer = nullptr;
    struct Starter : View {
        Starter(Opener** o, Log* l) : View(Rect(0, 0, 1, 1)), outer(o), log(l) {
            setOption(Option::Selectable);
        }
        void handleEvent(Event& e) override {
            if (e.what == EventKind::Key && e.key.code == key::F9) {
                e.clear();
                Opener d(log);
                *outer = &d;
                log->push_back("outer:" + std::to_string(application()->execDialog(d)));
            }
        }
        Opener** outer;
        Log* log;
    };
    auto w = std::make_unique<Window>(Rect(0, 0, 30, 10), "W");
    w->add<Starter>(&outer, &log);
    app.insertWindow(std::move(w));
    term.keys("F9 F2");
    EXPECT_EQ(app.run(), cm::Quit);
    EXPECT_EQ(log, (Log{"inner:11", "outer:11"}));
}

// Two applications in one process: a view belongs to the one whose tree it is in, reads its
// events from that one's backend and is shown on that one's screen only.
TEST(ModalLoop, EachApplicationRunsItsOwnViews) {
    HeadlessBackend firstTerm(80, 25);
    HeadlessBackend secondTerm(60, 20);
    Application first(firstTerm);
    Application second(secondTerm);
    Dialog d(Point{20, 6}, "Second");
    EXPECT_EQ(d.application(), nullptr);
    firstTerm.keys("Esc");  // left unread: the dialog does not run in the first application
    bool shown = false;
    secondTerm
        .expect([&](HeadlessBackend& t) {
            shown = t.contains(" Second ");
            EXPECT_EQ(d.application(), &second);
        })
        .event(Event::command(cm::OK));
    EXPECT_EQ(second.execDialog(d), cm::OK);
    EXPECT_TRUE(shown);
    EXPECT_EQ(firstTerm.stepsLeft(), 1u);
    first.flush();
    EXPECT_FALSE(firstTerm.contains(" Second "));
    EXPECT_EQ(first.desktop().application(), &first);
    EXPECT_EQ(d.application(), nullptr);
}

TEST(ModalLoop, ScriptEndAlsoEndsALoopRunWithoutExecView) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{30, 8}, "Own loop");
    app.desktop().insertView(d);
    // The way the application runs its own loop: modal state set by hand, then execute().
    d.setState(State::Modal, true);
    term.keys("Tab");
    EXPECT_EQ(d.execute(), cm::Cancel);
    d.setState(State::Modal, false);
}

TEST(ModalLoop, AWindowOpenedWhileADialogRunsLeavesItTheFocus) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Log log;
    Dialog d(Point{40, 12}, "Running");
    auto* probe = d.add<Probe>(Rect(2, 2, 10, 3), "field", &log);
    Window* box = nullptr;
    term.expect([&](HeadlessBackend&) {
            box = app.insertWindow(std::make_unique<Window>(Rect(0, 0, 20, 5), "Wait"));
        })
        .keys("x")
        .expect([&](HeadlessBackend& t) {
            EXPECT_TRUE(probe->state(State::Focused));
            EXPECT_EQ(app.desktop().current(), &d);
            EXPECT_TRUE(t.contains(" Wait "));
        })
        .keys("Esc");
    EXPECT_EQ(app.execDialog(d), cm::Cancel);
    EXPECT_EQ(log, (Log{"field:'x'", "field:Esc"}));
    ASSERT_NE(box, nullptr);
    // Once the dialog is gone the window is the one with the focus.
    EXPECT_EQ(app.desktop().current(), box);
}

TEST(ModalLoop, PutBackEventComesNextAndASecondReplacesTheFirst) {
    HeadlessBackend term(80, 25);
    Application app(term);
    app.putEvent(Event::command(201));
    app.putEvent(Event::command(202));
    term.keys("x");
    Event e;
    app.getEvent(e);
    EXPECT_EQ(e.what, EventKind::Command);
    EXPECT_EQ(e.message.command, 202);
    app.getEvent(e);
    EXPECT_EQ(e.what, EventKind::Key);
    EXPECT_EQ(charOf(e.key.code), 'x');
}

// An application that counts idle passes and turns F4 into command 300, as a program's own
// filter would.
class FilteringApp : public Application {
  public:
    using Application::Application;
    void getEvent(Event& e) override {
        Application::getEvent(e);
        if (e.what == EventKind::Key && e.key.code == key::F4) e = Event::command(300);
    }
    void idle() override {
        Application::idle();
        ++idles;
        // Both dialogs run on the desktop: the outer one stays modal while the inner one runs.
        int depth = 0;
        for (View* v : desktop().children())
            if (v->state(State::Modal)) ++depth;
        deepest = std::max(deepest, depth);
    }
    int idles = 0;
    int deepest = 0;
};

TEST(ModalLoop, FilterAndIdleRunInsideNestedDialogs) {
    HeadlessBackend term(80, 25);
    FilteringApp app(term);
    Log log;
    Opener outer(&log);
    outer.add<Probe>(Rect(2, 2, 10, 3), "outer", &log);
    term.keys("F4 F2 F4 x Esc F4 Esc");
    app.execDialog(outer);
    // The focused probe sees each key before its dialog: Esc reaches it, then ends the dialog.
    EXPECT_EQ(log, (Log{"outer:#300", "inner:#300", "inner:'x'", "inner:Esc", "inner:11",
                        "outer:#300", "outer:Esc"}));
    EXPECT_GE(app.idles, 7);  // an idle pass before every step
    EXPECT_EQ(app.deepest, 2);
}

TEST(ModalLoop, HeldButtonRepeatsAsMouseAutoUntilReleased) {
    struct Counter : View {
        Counter() : View(Rect(0, 0, 10, 3)) { setOption(Option::Selectable); }
        void handleEvent(Event& e) override {
            View::handleEvent(e);
            if (e.what == EventKind::MouseDown) {
                Event m = e;
                ++presses;
                while (trackMouse(m))
                    if (m.what == EventKind::MouseAuto) ++autos;
                e.clear();
            }
        }
        int presses = 0, autos = 0;
    };
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Rect(0, 0, 40, 12), "Hold");
    auto* c = d.add<Counter>();
    c->setOption(Option::FirstClick);
    c->moveTo(2, 2);
    // Screen row of dialog row 2 is 3. First repeat after 400 ms, then every 100 ms.
    term.mouseDown(3, 3).pause(1000).mouseUp(3, 3).keys("Esc");
    app.execDialog(d);
    EXPECT_EQ(c->presses, 1);
    EXPECT_EQ(c->autos, 7);
}

TEST(ModalLoop, DoubleClickFlagOnSecondQuickPressOnTheSameCell) {
    HeadlessBackend term(80, 25);
    Application app(term);
    std::vector<bool> flags;
    term.doubleClick(5, 5).pause(500).click(5, 5).click(6, 5);
    Event e;
    for (int i = 0; i < 20 && flags.size() < 4; ++i) {
        app.getEvent(e);
        if (e.what == EventKind::MouseDown) flags.push_back(e.mouse.doubleClick);
    }
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace vantrel::ui
