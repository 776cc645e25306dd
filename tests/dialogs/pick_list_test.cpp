// Pick lists and list viewers: the line function's calls, the dialog's geometry, and the
// answer for every way of choosing or cancelling.
#include "dialogs/pick_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/dialog_button.h"
#include "dialogs/labelled_list_box.h"
#include "dialogs_fixture.h"
#include "ui/static_text.h"

namespace vantrel::test {
namespace {

// A line function over fixed lines that notes every index it is asked for.
struct Lines {
    std::vector<std::string> lines;
    std::vector<int> asked;
    // The function holds a pointer to this object, so the object must outlive it and must not be
    // moved while it is in use.
    ListItemFunc func() {
        return [this](std::int16_t i) {
            asked.push_back(i);
            // Indexes count from 1, so index 1 gives lines[0]. Anything outside the lines gives an
            // empty string, which is what ends a list.
            return i >= 1 && i <= static_cast<int>(lines.size()) ? lines[i - 1] : std::string();
        };
    }
};

const std::vector<std::string> kThree = {"Alpha12345", "Beta", "Gamma"};

// PickFromList over kThree: W = 31, 14 rows, at desktop (24, 4), so screen (24, 5). The list
// group is at (3, 4) of the box: header on screen row 9, line n on row 9 + n, from column 28.
constexpr int kLineX = 28;
int lineRow(int n) {
    return 9 + n;
}

TEST(ItemList, FunctionIsAskedOnceForEachIndexInOrderUpToTheFirstEmptyLine) {
    Lines l{kThree, {}};
    int maxLen = -1;
    auto items = BuildItemList(l.func(), &maxLen);
    // Three lines take four calls: the empty answer for index 4 is what ends the list.
    EXPECT_EQ(l.asked, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ(items->at(0), "Alpha12345");
    EXPECT_EQ(items->at(2), "Gamma");
    // The length of the longest line, "Alpha12345"; the dialogs take their width from this figure.
    EXPECT_EQ(maxLen, 10);

    // Duplicates and order are kept.
    Lines d{{"b", "a", "b"}, {}};
    // The longest length is not asked for here; that argument may be left out.
    items = BuildItemList(d.func());
    EXPECT_EQ(items->size(), 3u);
    EXPECT_EQ(items->at(2), "b");
}

TEST(ItemList, StopsAtTheCollectionLimit) {
    int calls = 0;
    // This function never gives an empty line, so only the limit can end the loop. The call count
    // equals the limit, so no further line is asked for once the collection is full.
    auto items = BuildItemList([&](std::int16_t) {
        ++calls;
        return std::string("x");
    });
    EXPECT_EQ(items->size(), ui::StringCollection::MaxItems);
    EXPECT_EQ(calls, static_cast<int>(ui::StringCollection::MaxItems));
}

class PickLists : public DialogsTest {};

TEST_F(PickLists, PickDialogAndViewerLayouts) {
    Lines l{{"0123456789", "abcd"}, {}};
    int maxLen = 0;
    // The dialogs below get only a raw pointer to these items, so the items are declared first and
    // outlive them.
    auto items = BuildItemList(l.func(), &maxLen);
    struct Case {
        const char* name;
        std::unique_ptr<ui::Dialog> d;
        int h;
        ui::Rect text, list;
    };
    // With a longest line of 10 the list is 13 wide: the text, a blank at each side and the scroll
    // bar. The whole dialog is 31: 3 + 13 + 2 + 10 + 3. The picker has text above its list, which
    // starts on row 4 and has 7 lines under the header; the viewer has none, so its list starts on
    // row 2 and has 15.
    Case cases[] = {
        {"pick", MakePickListDialog("Choose", "Stocks", "Name", items.get(), maxLen), 14,
         ui::Rect(1, 2, 30, 13), ui::Rect(3, 4, 16, 12)},
        {"view", MakeViewListDialog("", "Stock History", "Date", items.get(), maxLen), 20,
         ui::Rect(1, 2, 30, 19), ui::Rect(3, 2, 16, 18)},
    };
    for (Case& c : cases) {
        app.desktop().insertView(*c.d);
        EXPECT_EQ(c.d->width(), 31) << c.name;
        EXPECT_EQ(c.d->height(), c.h) << c.name;
        EXPECT_EQ(c.d->origin(), (ui::Point{24, (kDesktopHeight - c.h) / 2})) << c.name;
        const auto& kids = c.d->children();
        // The children are used by position below: text, list, Ok, Cancel. The count is checked
        // first so that no index runs past the end.
        ASSERT_EQ(kids.size(), 4u) << c.name;
        EXPECT_EQ(kids[0]->bounds(), c.text) << c.name;
        auto* list = dynamic_cast<LabelledListBox*>(kids[1]);
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(list->bounds(), c.list) << c.name;
        // Choosing a line ends the dialog as the Ok button does. A new-list command of 0 stands in
        // contrast to the 1003 that the headed list further down is given.
        EXPECT_EQ(list->chooseCommand(), ui::cm::OK);
        EXPECT_EQ(list->newListCommand(), 0);
        auto* ok = dynamic_cast<DialogButton*>(kids[2]);
        auto* cancel = dynamic_cast<DialogButton*>(kids[3]);
        ASSERT_TRUE(ok && cancel) << c.name;
        // The buttons stand in the same place in both dialogs, although the viewer is six rows
        // higher.
        EXPECT_EQ(ok->bounds(), ui::Rect(18, 5, 28, 8)) << c.name;
        EXPECT_EQ(ok->title(), "~O~k");
        EXPECT_EQ(ok->command(), ui::cm::OK);
        EXPECT_TRUE(ok->flags().has(ui::ButtonFlag::Default));
        EXPECT_EQ(cancel->bounds(), ui::Rect(18, 9, 28, 12)) << c.name;
        EXPECT_EQ(cancel->title(), "~C~ancel");
        EXPECT_EQ(cancel->command(), ui::cm::Cancel);
        EXPECT_FALSE(cancel->flags().has(ui::ButtonFlag::Default));
        // Inside the headed list: scroll bar on the right below the header, list left of it.
        const int wg = c.list.width(), hg = c.list.height();
        // These places count from the list group's own corner: for the picker, 13 by 8, the bar is
        // column 12 and the lines fill columns 0 to 11, both from row 1 down.
        EXPECT_EQ(list->scrollBar().bounds(), ui::Rect(wg - 1, 1, wg, hg));
        EXPECT_EQ(list->listBox().bounds(), ui::Rect(0, 1, wg - 1, hg));
        EXPECT_EQ(list->headerLabel().bounds(), ui::Rect(0, 0, wg, 1));
        EXPECT_EQ(list->listBox().selectedIndex(), 0);
        EXPECT_EQ(list->listBox().selectedText(), "0123456789");
        app.desktop().remove(*c.d);
    }
}

TEST_F(PickLists, ShowsHeaderAboveTheLinesInTheSameColumns) {
    Lines l{kThree, {}};
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_EQ(t.text(kLineX, lineRow(0), 6), "Name  ") << t.dump();
        EXPECT_EQ(t.text(kLineX, lineRow(1), 10), "Alpha12345") << t.dump();
        EXPECT_EQ(t.text(kLineX, lineRow(3), 5), "Gamma") << t.dump();
        EXPECT_NE(t.row(7).find("Pick one"), std::string::npos) << t.dump();
    });
    term.keys("Esc");
    PickFromList(&app, "Pick one", "Stocks", "Name", l.func());
}

TEST_F(PickLists, AnswerForEachWayOfEndingTheDialog) {
    struct Case {
        const char* name;
        std::function<void(ui::HeadlessBackend&)> script;
        int answer;
    };
    // "~O~k" covers screen rows 10..12, columns 42..51; "~C~ancel" rows 14..16.
    const Case cases[] = {
        {"Enter at once", [](ui::HeadlessBackend& t) { t.keys("Enter"); }, 1},
        {"Down and Enter", [](ui::HeadlessBackend& t) { t.keys("Down Enter"); }, 2},
        {"Ok hot key at once", [](ui::HeadlessBackend& t) { t.keys("'o'"); }, 1},
        {"End, then Alt+O", [](ui::HeadlessBackend& t) { t.keys("End Alt+O"); }, 3},
        {"click on Ok", [](ui::HeadlessBackend& t) { t.keys("Down").click(46, 11); }, 2},
        {"double click on the third line",
         [](ui::HeadlessBackend& t) { t.doubleClick(kLineX + 2, lineRow(3)); }, 3},
        {"Esc", [](ui::HeadlessBackend& t) { t.keys("Down Esc"); }, 0},
        {"C key", [](ui::HeadlessBackend& t) { t.keys("Down 'c'"); }, 0},
        {"Alt+C", [](ui::HeadlessBackend& t) { t.keys("Down Alt+C"); }, 0},
        {"click on Cancel", [](ui::HeadlessBackend& t) { t.keys("Down").click(46, 15); }, 0},
        {"right clicks on the lines are ignored",
         [](ui::HeadlessBackend& t) {
             t.click(kLineX + 2, lineRow(3), ui::button::Right)
                 .click(kLineX + 2, lineRow(3), ui::button::Right)
                 .pause(500)
                 .click(kLineX + 2, lineRow(2), ui::button::Right)
                 .keys("Enter");
         },
         1},
        {"Space chooses nothing", [](ui::HeadlessBackend& t) { t.keys("Down Space Enter"); }, 2},
    };
    for (const Case& c : cases) {
        ui::HeadlessBackend t(80, 25);
        ui::Application a(t);
        Lines l{kThree, {}};
        c.script(t);
        EXPECT_EQ(PickFromList(&a, "Pick one", "Stocks", "Name", l.func()), c.answer) << c.name;
        // A double click ends the dialog on its second press; its release comes after.
        EXPECT_LE(t.stepsLeft(), 1u) << c.name;
        EXPECT_EQ(l.asked, (std::vector<int>{1, 2, 3, 4})) << c.name;
    }
}

TEST_F(PickLists, EmptyOrOversizedListsNeverChooseALineThatIsNotThere) {
    // No caller offers an empty list; should one come, nothing can be chosen from it.
    for (const char* keys : {"Enter", "Down Up End Home PgDn Space Enter", "Alt+O"}) {
        ui::HeadlessBackend t(80, 25);
        ui::Application a(t);
        t.keys(keys);
        EXPECT_EQ(
            PickFromList(&a, "Pick", "Stocks", "Name", [](std::int16_t) { return std::string(); }),
            0)
            << keys;
        t.keys(keys);
        EXPECT_EQ(
            ViewList(&a, "", "Stock History", "Date", [](std::int16_t) { return std::string(); }),
            0)
            << keys;
    }
    // Lines far wider than the screen are cut; the dialog still works.
    term.keys("Down Enter");
    EXPECT_EQ(PickFromList(&app, "Pick", "Stocks", "Name",
                           [](std::int16_t i) { return i <= 2 ? std::string(300, 'w') : ""; }),
              2);
}

TEST_F(PickLists, ViewerShowsFifteenLinesAndScrolls) {
    Lines l;
    for (int i = 1; i <= 40; ++i)
        l.lines.push_back("Line " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    // W = 28, 20 rows at desktop (26, 1): the list group at screen (29, 4), lines on rows
    // 5..19, the scroll bar in column 38.
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_EQ(t.text(30, 5, 7), "Line 01") << t.dump();
        EXPECT_EQ(t.text(30, 19, 7), "Line 15") << t.dump();
        EXPECT_FALSE(t.contains("Line 16"));
    });
    // Page area of the scroll bar, below the thumb: twice a page on.
    term.click(38, 17).pause(500).click(38, 17).pause(500);
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Line 29")) << t.dump();
        EXPECT_FALSE(t.contains("Line 01")) << t.dump();
    });
    term.keys("End").expect(
        [](ui::HeadlessBackend& t) { EXPECT_EQ(t.text(30, 19, 7), "Line 40") << t.dump(); });
    term.keys("Enter");
    EXPECT_EQ(ViewList(&app, "", "Stock History", "Date", l.func()), 40);
    EXPECT_EQ(term.stepsLeft(), 0u);
}

// The headed list on its own, in the broadcast form the file dialog uses.
class HeadedList : public DialogsTest {
  protected:
    // Declared before the dialog, so they are destroyed after it; its list is given a pointer to
    // the first of them.
    ui::StringCollection first, second;
    RecordingDialog dialog{ui::Rect(5, 2, 60, 18), "Files"};
    LabelledListBox* list = nullptr;

    void SetUp() override {
        for (const char* s : {"ONE.TXT", "TWO.TXT", "THREE.TXT"}) first.insert(s);
        for (const char* s : {"DOCS", "DATA"}) second.insert(s);
        // 1002 is the command the list broadcasts when a line is chosen; 1003 is the one it
        // listens for, which brings it a new collection.
        list = dialog.add<LabelledListBox>(ui::Rect(2, 2, 30, 10), "~F~iles", &first, 1002, 1003);
        // A default button is there on purpose: Enter could go to it, and the tests need to see
        // that the focused list gets the key first.
        dialog.add<DialogButton>(ui::Rect(35, 2, 45, 5), "~O~k", ui::cm::OK,
                                 ui::ButtonFlag::Default);
        dialog.textCarriers = {1002};
        app.desktop().insertView(dialog);
    }
};

TEST_F(HeadedList, EnterBroadcastsTheChosenTextAndANewListReplacesTheLines) {
    term.keys("Down Enter").expect([&](ui::HeadlessBackend&) {
        // Exactly one message so far: Down alone tells the dialog nothing, only the choice does.
        ASSERT_EQ(dialog.heard.size(), 1u);
        EXPECT_TRUE(dialog.heard[0].broadcast);
        EXPECT_EQ(dialog.heard[0].command, 1002);
        EXPECT_EQ(dialog.heard[0].text, "TWO.TXT");
        // Enter went to the list, not to the default button.
        ui::View::message(&dialog, ui::EventKind::Broadcast, 1003, &second);
        EXPECT_EQ(list->listBox().range(), 2);
        EXPECT_EQ(list->listBox().selectedIndex(), 0);
        EXPECT_EQ(list->listBox().selectedText(), "DOCS");
    });
    // The new lines keep the order in which they were inserted, DOCS before DATA, so one Down
    // reaches DATA.
    term.keys("Down").expect([&](ui::HeadlessBackend& t) {
        EXPECT_EQ(list->listBox().selectedText(), "DATA");
        EXPECT_TRUE(t.contains("DATA"));
        EXPECT_FALSE(t.contains("THREE.TXT")) << t.dump();
    });
    term.keys("Esc");
    // The steps queued above all run inside this call, and Esc ends it.
    app.execDialog(dialog);
    // Looks through the whole run: had any Enter pressed the default button, its OK command would
    // be among the messages heard.
    for (const auto& h : dialog.heard) EXPECT_NE(h.command, ui::cm::OK);
}

TEST_F(HeadedList, DataIsTheFocusedItem) {
    std::vector<std::uint8_t> rec(list->dataSize());
    ASSERT_EQ(rec.size(), 2u);
    // The index is stored in two bytes, low byte first: 2 + 0 * 256 = 2, counted from 0, which is
    // the third line. Read the other way round it would be 512.
    std::vector<std::uint8_t> two = {2, 0};
    list->setData(two);
    EXPECT_EQ(list->listBox().selectedIndex(), 2);
    EXPECT_EQ(list->listBox().selectedText(), "THREE.TXT");
    // Reading back must give the same two bytes, so the record can be used to save the focus and
    // set it again.
    list->getData(rec);
    EXPECT_EQ(rec, two);
}

}  // namespace
}  // namespace vantrel::test
