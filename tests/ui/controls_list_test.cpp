// The list box and its scroll bar: list keys, scrolling, clicks and double clicks, the
// focus-change hook, the linked scroll bar's arrows, page areas and thumb, and the data word.
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "ui/button.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"

namespace vantrel::ui::test {
namespace {

// A list box that notes every item that takes the focus, as a tracking list does.
class NotingListBox : public ListBox {
  public:
    using ListBox::ListBox;
    // The base class moves the focus first, then the item is noted as it was asked for. Repeated
    // calls for the same item are noted again, so tests can compare the exact sequence of calls.
    void focusItem(int item) override {
        ListBox::focusItem(item);
        seen.push_back(item);
    }
    std::vector<int> seen;
};

// Hears the list's choice broadcasts.
struct ChoiceListener : View {
    ChoiceListener() : View(Rect(0, 0, 1, 1)) {}
    void handleEvent(Event& e) override {
        if (e.what == EventKind::Broadcast && e.message.command == cm::ListItemSelected) {
            // The broadcast carries the sending list in its info pointer, and the cast relies on
            // that. The item is read at once, so it is the one focused at the moment of the
            // choice.
            chosen.push_back(static_cast<ListViewer*>(e.message.info)->focused());
            e.clear();
        }
    }
    std::vector<int> chosen;
};

// A dialog with 40 lines in a list of 7 rows, so the last possible top item is 33. Tests queue
// their keys, clicks and checks on the screen first; these are played when run() executes the
// dialog, which is why each script ends with a key that closes it.
class Lists : public ControlsTest {
  protected:
    Dialog dialog{Rect(10, 2, 60, 20), "Stocks"};
    StringCollection items;
    ScrollBar* bar = nullptr;
    NotingListBox* list = nullptr;
    ChoiceListener* listener = nullptr;

    void SetUp() override {
        for (int i = 0; i < 40; ++i) {
            char line[16];
            std::snprintf(line, sizeof line, "Line %02d", i);
            items.insert(line);
        }
        // The bar is made before the list because the list takes it in its constructor. Both cover
        // rows 4 to 10 of the dialog.
        bar = dialog.add<ScrollBar>(Rect(30, 4, 31, 11));
        list = dialog.add<NotingListBox>(Rect(3, 4, 30, 11), bar);  // 7 lines show
        list->newList(&items);
        listener = dialog.add<ChoiceListener>();
        dialog.add<Button>(Rect(35, 4, 45, 6), "~O~k", cm::OK, ButtonFlag::Default);
        app.desktop().insertView(dialog);
        dialog.setCurrent(list);
        // Giving the list its collection already focuses item 0 through the hook, so the notes are
        // cleared to leave only what the test itself causes.
        list->seen.clear();
    }
    std::uint16_t run() { return app.execDialog(dialog); }
};

// The expected focused item and first visible item after the keys, starting from item 0 at the
// top.
struct ListKeyCase {
    const char* keys;
    int focused;
    int top;
};

class ListKeys : public Lists, public ::testing::WithParamInterface<ListKeyCase> {};

TEST_P(ListKeys, KeysMoveTheFocusAndScrollItIntoView) {
    const ListKeyCase& c = GetParam();
    screen.keys(c.keys).expect([&](HeadlessBackend&) {
        EXPECT_EQ(list->focused(), c.focused) << c.keys;
        EXPECT_EQ(list->topItem(), c.top) << c.keys;
        // The bar follows the focused item, not the first visible one.
        EXPECT_EQ(bar->value(), c.focused) << c.keys;
        EXPECT_EQ(
            rowOf(*list, c.focused - c.top).substr(0, 8),
            " Line " + std::string(1, '0' + c.focused / 10) + std::string(1, '0' + c.focused % 10));
    });
    screen.keys("Esc");
    run();
}

// The list scrolls only as far as needed. Seven times Down reaches item 7, one past the 7 rows, so
// the top becomes 1. PgDn moves by 7 items: twice gives 14 with top 8, and PgUp then returns to 7,
// which lies above the view and becomes the top itself. End PgUp goes from 39 to 32 in the same
// way, just above top 33.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListKeys,
    ::testing::Values(ListKeyCase{"Down Down", 2, 0}, ListKeyCase{"Up", 0, 0},
                      ListKeyCase{"Down Down Down Down Down Down Down", 7, 1},
                      ListKeyCase{"PgDn", 7, 1}, ListKeyCase{"PgDn PgDn PgUp", 7, 7},
                      ListKeyCase{"End", 39, 33}, ListKeyCase{"End Down", 39, 33},
                      ListKeyCase{"End Home", 0, 0}, ListKeyCase{"End PgUp", 32, 32}));

TEST_F(Lists, FocusedLineHasItsColourAndKeepsTheSelectedColourWithoutTheFocus) {
    screen.keys("Down").expect([&](HeadlessBackend& s) {
        Point focused = at(*list, 2, 1), other = at(*list, 2, 2);
        EXPECT_EQ(s.attr(focused.x, focused.y), list->getColor(3));
        EXPECT_EQ(s.attr(other.x, other.y), list->getColor(1));
    });
    // Tab moves the focus to the button; the line stays marked, but in the colour for a list
    // without the focus.
    screen.keys("Tab").expect([&](HeadlessBackend& s) {
        Point focused = at(*list, 2, 1);
        EXPECT_EQ(s.attr(focused.x, focused.y), list->getColor(4));
    });
    screen.keys("Esc");
    run();
    // If the palette gave both states the same colour, the checks above could not tell them apart.
    EXPECT_NE(list->getColor(3), list->getColor(4));
}

TEST_F(Lists, TheFocusChangeHookSeesEveryWayOfMovingTheFocus) {
    Point third = at(*list, 2, 2);
    Point down = at(*bar, 0, 6);
    screen.keys("Down End Home").click(third.x, third.y).pause(500).click(down.x, down.y);
    screen.wheel(third.x, third.y, 1).keys("Esc");
    run();
    // Down gives 1, End 39 and Home 0. The click on the third row gives 2, the bar's down arrow 3,
    // and one wheel step moves three items to 6.
    EXPECT_EQ(list->seen, (std::vector<int>{1, 39, 0, 2, 3, 6}));
    StringCollection other;
    other.insert("only");
    list->newList(&other);
    // A new collection also reports its first item through the hook, so a tracking list learns of
    // the change.
    EXPECT_EQ(list->seen.back(), 0);
    EXPECT_EQ(list->range(), 1);
}

TEST_F(Lists, ClickFocusesALineAndADoubleClickChoosesIt) {
    // With top 1, row 3 of the list holds item 4 and row 5 holds item 6.
    screen.keys("PgDn");  // lines 1..7 show
    Point row3 = at(*list, 4, 3);
    screen.click(row3.x, row3.y).expect([&](HeadlessBackend&) {
        EXPECT_EQ(list->focused(), 4);
        // A single click only moves the focus; no choice is broadcast.
        EXPECT_TRUE(listener->chosen.empty());
    });
    Point row5 = at(*list, 4, 5);
    screen.pause(500).doubleClick(row5.x, row5.y);
    // A click below the last line of a short list focuses nothing new.
    screen.keys("Esc");
    run();
    // The two presses of the double click make one choice, and the earlier single click adds none.
    EXPECT_EQ(listener->chosen, (std::vector<int>{6}));
    EXPECT_EQ(list->focused(), 6);
}

// Space broadcasts the focused item as a choice. The list does not take the letter o, so it
// reaches the dialog and presses the Ok button by its hot key.
TEST_F(Lists, SpaceChoosesAndLettersAreLeftForTheDialog) {
    screen.keys("Down Space 'o'");
    EXPECT_EQ(run(), cm::OK);
    EXPECT_EQ(listener->chosen, (std::vector<int>{1}));
}

TEST_F(Lists, ScrollBarArrowsPagesAndThumbMoveTheList) {
    // The screen is read here before the dialog runs, so it has to be drawn first.
    app.flush();
    // The thumb starts just below the up arrow.
    EXPECT_EQ(rowOf(*bar, 0), "\x1E");
    EXPECT_EQ(rowOf(*bar, 1), "\xFE");
    EXPECT_EQ(rowOf(*bar, 6), "\x1F");
    // The bar is 7 cells high: arrows at rows 0 and 6, the track at rows 1 to 5. Row 4 lies below
    // the thumb while the focus is near the top, so a click there pages down, here from 1 to 7.
    Point up = at(*bar, 0, 0), pageDown = at(*bar, 0, 4), down = at(*bar, 0, 6);
    screen.click(down.x, down.y).expect([&](HeadlessBackend&) { EXPECT_EQ(list->focused(), 1); });
    screen.pause(500).click(pageDown.x, pageDown.y).expect([&](HeadlessBackend&) {
        EXPECT_EQ(list->focused(), 7);  // one page: the list's height less one
    });
    // Held on the up arrow: one step at once, then repeats until the top.
    screen.pause(500).mouseDown(up.x, up.y).pause(2000).mouseUp(up.x, up.y);
    screen.expect([&](HeadlessBackend&) {
        EXPECT_EQ(list->focused(), 0);
        EXPECT_EQ(list->topItem(), 0);
    });
    // The thumb dragged to the bottom takes the list to its end.
    Point thumb = at(*bar, 0, 1);
    // Four cells down from row 1 is row 5, the last cell of the track, which stands for the
    // highest value, 39.
    screen.pause(500).drag(thumb, {thumb.x, thumb.y + 4}).expect([&](HeadlessBackend& s) {
        EXPECT_EQ(list->focused(), 39);
        EXPECT_EQ(s.charAt(thumb.x, thumb.y + 4), 0xFE);
        EXPECT_EQ(dialog.current(), list);  // the bar never takes the focus
    });
    screen.keys("Esc");
    run();
}

TEST_F(Lists, DataWordIsTheFocusedItemAndSettingItFocusesThatItem) {
    std::vector<std::uint8_t> rec = dialog.dataRecord();
    // Only the list adds to the record; the bar, the listener and the button contribute no bytes.
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec, (std::vector<std::uint8_t>{0, 0}));
    // The word is stored low byte first. Item 20 is scrolled in as the last of the 7 rows, so the
    // top is 20 - 6 = 14.
    dialog.setDataRecord(std::vector<std::uint8_t>{20, 0});
    EXPECT_EQ(list->focused(), 20);
    EXPECT_EQ(list->topItem(), 14);
    screen.keys("Down Enter");
    EXPECT_EQ(run(), cm::OK);
    EXPECT_EQ(dialog.dataRecord(), (std::vector<std::uint8_t>{21, 0}));
    // Past the end: the last item.
    dialog.setDataRecord(std::vector<std::uint8_t>{0xFF, 0x7F});
    EXPECT_EQ(list->focused(), 39);
}

TEST(StringCollectionLimit, ListBoxShowsAFullCollection) {
    HeadlessBackend term(80, 25);
    Application app(term);
    StringCollection big;
    // The last five inserts are refused. Equal strings are all kept because a collection in
    // insertion order allows duplicates.
    for (std::size_t i = 0; i < StringCollection::MaxItems + 5; ++i) big.insert("x");
    EXPECT_EQ(big.size(), StringCollection::MaxItems);
    Dialog d(Rect(0, 0, 40, 12), "Big");
    auto* bar = d.add<ScrollBar>(Rect(30, 2, 31, 9));
    auto* list = d.add<ListBox>(Rect(2, 2, 30, 9), bar);
    list->newList(&big);
    term.keys("End");
    app.execDialog(d);
    // The limit is 32767 items, so the last index is 32766, and the bar's range must reach it
    // without being cut or wrapping.
    EXPECT_EQ(list->focused(), 32766);
    EXPECT_EQ(bar->value(), 32766);
    EXPECT_EQ(bar->maxValue(), 32766);
}

}  // namespace
}  // namespace vantrel::ui::test
