// Focus order, Tab and Shift+Tab, the three routing phases, and dialog data records.
#include <gtest/gtest.h>

#include "toolkit_probes.h"

namespace vantrel::ui {
namespace {

using test::Log;
using test::Probe;

// The dash covers two cases: the group has no current child, or the current child is not a Probe.
// dynamic_cast gives null for both.
std::string focusedName(Group& g) {
    auto* p = dynamic_cast<Probe*>(g.current());
    return p ? p->name() : std::string("-");
}

TEST(Focus, TabAndShiftTabFollowInsertionOrderSkippingWhatCannotTakeFocus) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{40, 12}, "Order");
    // Inserted in this order; the stacking order is irrelevant to Tab.
    d.add<Probe>(Rect(2, 2, 10, 3), "a", nullptr);
    // The empty option set keeps this view out of the Tab chain, although it sits between "a" and
    // "b" in insertion order.
    d.add<Probe>(Rect(2, 3, 10, 4), "label", nullptr, Flags<Option>());  // not selectable
    d.add<Probe>(Rect(2, 4, 10, 5), "b", nullptr);
    auto* c = d.add<Probe>(Rect(2, 5, 10, 6), "c", nullptr);
    d.add<Probe>(Rect(2, 6, 10, 7), "d", nullptr);
    // "c" keeps its selectable option and is disabled only after insertion, so it is the state
    // that makes Tab pass it by.
    c->setState(State::Disabled, true);

    // Seven samples come from six keys, as the first is taken before any key. Tab goes a, b, d and
    // wraps to a; Shift+Tab then wraps back to d and goes on to b and a.
    std::vector<std::string> seen;
    auto record = [&](HeadlessBackend&) { seen.push_back(focusedName(d)); };
    term.expect(record);
    for (const char* k : {"Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"})
        term.keys(k).expect(record);
    app.execDialog(d);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d", "a", "d", "b", "a"}));
}

TEST(Focus, FocusedStateFollowsTheChainAndLabelsHearFocusBroadcasts) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{40, 12}, "Chain");
    auto* a = d.add<Probe>(Rect(2, 2, 10, 3), "a", nullptr);
    auto* b = d.add<Probe>(Rect(2, 4, 10, 5), "b", nullptr);

    // Writes focus broadcasts into the log as "+name" or "-name". A broadcast whose info is not a
    // Probe is logged as "?" whatever its command, so an unexpected sender shows up in the
    // comparison.
    struct Listener : View {
        explicit Listener(Log* l) : View(Rect(0, 0, 1, 1)), log(l) {}
        void handleEvent(Event& e) override {
            if (e.what != EventKind::Broadcast) return;
            // info is turned back into a View pointer first; only then can dynamic_cast find out
            // whether that view is a Probe.
            auto* p = dynamic_cast<Probe*>(static_cast<View*>(e.message.info));
            if (!p) {
                log->push_back("?");
                return;
            }
            if (e.message.command == cm::ReceivedFocus) log->push_back("+" + p->name());
            if (e.message.command == cm::ReleasedFocus) log->push_back("-" + p->name());
        }
        Log* log;
    };
    Log log;
    d.add<Listener>(&log);
    // Opening the dialog has already moved the focus once, so the log is cleared here and holds
    // just what the Tab causes.
    term.expect([&](HeadlessBackend&) {
            EXPECT_TRUE(a->state(State::Focused));
            EXPECT_TRUE(d.state(State::Focused));
            EXPECT_FALSE(b->state(State::Focused));
            log.clear();
        })
        .keys("Tab")
        .expect([&](HeadlessBackend&) {
            EXPECT_FALSE(a->state(State::Focused));
            EXPECT_TRUE(b->state(State::Focused) && b->state(State::Selected));
            EXPECT_TRUE(b->state(State::Active));
            // The order matters: the old view reports its loss before the new one reports its
            // gain.
            EXPECT_EQ(log, (Log{"-a", "+b"}));
        });
    app.execDialog(d);
    EXPECT_FALSE(b->state(State::Focused));  // the dialog has left the desktop
}

TEST(Focus, ControlThatIsNotValidKeepsTheFocus) {
    struct Stubborn : Probe {
        using Probe::Probe;
        // Only the question whether the focus may leave is answered with no. Any other command
        // gets yes, so the dialog can still be closed.
        bool valid(std::uint16_t c) override { return c != cm::ReleasedFocus; }
    };
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{40, 12}, "Keep");
    d.add<Stubborn>(Rect(2, 2, 10, 3), "a", nullptr);
    d.add<Probe>(Rect(2, 4, 10, 5), "b", nullptr);
    // Starts empty, so a script step that did not run would fail the comparison as well.
    std::string after;
    term.keys("Tab").expect([&](HeadlessBackend&) { after = focusedName(d); });
    app.execDialog(d);
    EXPECT_EQ(after, "a");
}

TEST(Focus, ClickSelectsAndOnlyFirstClickViewsAlsoGetTheClick) {
    HeadlessBackend term(80, 25);
    Application app(term);
    // A fixed rectangle makes the screen positions computable. Column 13 is dialog column 3,
    // inside all three views, and dialog rows 4 and 6 are screen rows 10 and 12. The pause keeps
    // the two clicks on "plain" from pairing into a double click.
    Dialog d(Rect(10, 5, 50, 17), "Clicks");
    Log log;
    d.add<Probe>(Rect(2, 2, 10, 3), "a", &log);
    d.add<Probe>(Rect(2, 4, 10, 5), "plain", &log);
    d.add<Probe>(Rect(2, 6, 10, 7), "first", &log, Option::Selectable | Option::FirstClick);
    // Desktop row 1 is screen row 2: dialog (10,5) is screen (10,6).
    // The first click on "plain" only selects it, the second reaches it; one click on
    // "first" does both.
    term.click(13, 6 + 4).pause(500).click(13, 6 + 4).click(13, 6 + 6);
    std::string focused;
    term.expect([&](HeadlessBackend&) { focused = focusedName(d); });
    app.execDialog(d);
    EXPECT_EQ(log, (Log{"plain:click", "first:click"}));
    EXPECT_EQ(focused, "first");
}

TEST(Routing, PreProcessThenFocusedThenPostProcess) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{40, 12}, "Phases");
    Log log;
    // Insertion order puts the post view first: the phase, not the order, decides.
    d.add<Probe>(Rect(2, 2, 10, 3), "post", &log, Option::PostProcess);
    // This is the first selectable child, so the dialog opens with the focus here. "post" and
    // "pre" are given a phase option without Option::Selectable and cannot take it.
    d.add<Probe>(Rect(2, 3, 10, 4), "focus", &log);
    d.add<Probe>(Rect(2, 4, 10, 5), "pre", &log, Option::PreProcess);
    d.add<Probe>(Rect(2, 5, 10, 6), "other", &log);  // selectable but not focused: sees nothing
    term.keys("x");
    app.execDialog(d);
    EXPECT_EQ(log, (Log{"pre:'x'", "focus:'x'", "post:'x'"}));
}

TEST(Routing, FocusedViewThatTakesTheKeyHidesItFromPostProcess) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{40, 12}, "Phases");
    Log log;
    // The consume flag makes the difference from the test before, where the focused probe leaves
    // the key alone and the post view still sees it.
    d.add<Probe>(Rect(2, 3, 10, 4), "input", &log, Option::Selectable, /*consume=*/true);
    d.add<Probe>(Rect(2, 2, 10, 3), "button", &log, Option::PostProcess);
    term.keys("k Alt+K");
    app.execDialog(d);
    // Both keys reach the focused view first; it takes both, so the button sees neither.
    EXPECT_EQ(log, (Log{"input:'k'", "input:Alt+K"}));
}

TEST(Routing, PhaseIsVisibleToTheChildBeingAsked) {
    // Asks its owner for the phase while the event is being handled. It is not selectable, so one
    // key reaches it through the two phases it opted into, and it leaves the event untouched so
    // that the second call happens.
    struct PhaseProbe : View {
        PhaseProbe(Log* l) : View(Rect(1, 1, 2, 2)), log(l) {
            setOptions(Option::PreProcess | Option::PostProcess);
        }
        void handleEvent(Event& e) override {
            if (e.what != EventKind::Key) return;
            log->push_back(owner()->phase() == Phase::PreProcess ? "pre" : "post");
        }
        Log* log;
    };
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{40, 12}, "Phases");
    Log log;
    d.add<PhaseProbe>(&log);
    term.keys("q");
    app.execDialog(d);
    EXPECT_EQ(log, (Log{"pre", "post"}));
}

TEST(DataRecord, ControlsContributeInInsertionOrder) {
    Dialog d(Point{40, 12}, "Record");
    auto* w1 = d.add<test::WordControl>(Rect(2, 2, 10, 3), 0x0102);
    d.add<Probe>(Rect(2, 3, 10, 4), "label", nullptr);  // contributes nothing
    auto* t = d.add<test::TextControl>(Rect(2, 4, 10, 5), 4, "AB");
    auto* w2 = d.add<test::WordControl>(Rect(2, 5, 10, 6), 0xBEEF);

    // A word takes two bytes. A text control with limit 4 takes five: a length byte and four
    // characters, padded with zeros, so "AB" becomes 2, 'A', 'B', 0, 0. Words are stored low byte
    // first.
    ASSERT_EQ(d.dataSize(), 2u + 5u + 2u);
    EXPECT_EQ(d.dataRecord(),
              (std::vector<std::uint8_t>{0x02, 0x01, 2, 'A', 'B', 0, 0, 0xEF, 0xBE}));

    // Each value differs from the one its control started with, so a control that was passed over
    // would be noticed. The length byte 3 decides how much text is read, and the padding zero
    // stays out of it.
    std::vector<std::uint8_t> in{0x05, 0x00, 3, 'X', 'Y', 'Z', 0, 0x01, 0x00};
    d.setDataRecord(in);
    EXPECT_EQ(w1->value, 5);
    EXPECT_EQ(t->text, "XYZ");
    EXPECT_EQ(w2->value, 1);
}

TEST(DataRecord, NestedGroupsKeepTheOrderOfTheirOwnChildren) {
    Dialog d(Point{40, 12}, "Record");
    d.add<test::WordControl>(Rect(2, 2, 10, 3), 1);
    // The inner group's children fill the group's own place in the record, so 2 and 3 come between
    // 1 and 4.
    auto* inner = d.add<Group>(Rect(2, 3, 20, 6));
    inner->add<test::WordControl>(Rect(0, 0, 5, 1), 2);
    inner->add<test::WordControl>(Rect(0, 1, 5, 2), 3);
    d.add<test::WordControl>(Rect(2, 7, 10, 8), 4);
    EXPECT_EQ(d.dataRecord(), (std::vector<std::uint8_t>{1, 0, 2, 0, 3, 0, 4, 0}));
}

}  // namespace
}  // namespace vantrel::ui
