// Radio buttons and check boxes: items in columns by the control's height, arrows across
// rows and columns, Space, hot keys, clicks, the 16-bit data word and the symbol markers.
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "ui/check_boxes.h"
#include "ui/label.h"
#include "ui/radio_buttons.h"

namespace vantrel::ui::test {
namespace {

// Thirty names in the order that fixes their item numbers: Argentina is 0, Holland 11, United
// States 28, Other 29. The tests below use those numbers, so a name added, removed or moved
// changes their expected values.
std::vector<std::string> countries() {
    std::vector<std::string> names = {
        "Argentina",   "Australia",   "Austria", "Belgium",        "Brazil",        "Canada",
        "Finland",     "France",      "Germany", "Hong Kong",      "Hungary",       "Holland",
        "India",       "Israel",      "Italy",   "Japan",          "Korea",         "Mexico",
        "New Zealand", "Norway",      "Poland",  "Portugal",       "Denmark",       "Spain",
        "Sweden",      "Switzerland", "Taiwan",  "United Kingdom", "United States", "Other"};
    // "United Kingdom" already has 14 characters; padding the rest to match makes each radio
    // column 20 cells wide.
    for (std::string& n : names) n.resize(14, ' ');
    return names;
}

class Clusters : public ControlsTest {
  protected:
    Dialog dialog{Rect(4, 1, 72, 21), "Settings"};
    RadioButtons* country = nullptr;
    CheckBoxes* boxes = nullptr;
    Label* countryLabel = nullptr;

    // The radio buttons go in before the check boxes, which puts their word first in the data
    // record and makes Tab lead from them to the boxes. The label comes after its control because
    // it takes the pointer.
    void SetUp() override {
        country = dialog.add<RadioButtons>(Rect(3, 6, 64, 16), countries());
        countryLabel = dialog.add<Label>(Rect(3, 5, 23, 6), "Country:", country);
        boxes = dialog.add<CheckBoxes>(Rect(3, 17, 40, 19),
                                       strings({"~U~se symbols", "~B~eep", "~Q~uiet"}));
        // Inserted before the dialog runs, so that at() can work out click positions while a
        // script is still being queued.
        app.desktop().insertView(dialog);
        dialog.setCurrent(country);
    }
    // Returns only once the dialog ends, so a test queues its keys and clicks first and finishes
    // them with Enter or Esc.
    std::uint16_t run() { return app.execDialog(dialog); }
};

TEST_F(Clusters, ThirtyItemsInTenRowsMakeThreeColumns) {
    // Items fill a column downwards before the next one starts: item 29 is in column 29 / 10 = 2,
    // at x = 2 * 20 = 40, in row 29 % 10 = 9.
    EXPECT_EQ(country->itemOrigin(0), (Point{0, 0}));
    EXPECT_EQ(country->itemOrigin(9), (Point{0, 9}));
    EXPECT_EQ(country->itemOrigin(10), (Point{20, 0}));
    EXPECT_EQ(country->itemOrigin(29), (Point{40, 9}));
    app.flush();
    // Each column is the 14-character label plus the five-cell box and one blank.
    EXPECT_EQ(rowOf(*country, 0).substr(0, 45), " (\x07) Argentina" + std::string(6, ' ') +
                                                    " ( ) Hungary" + std::string(8, ' ') + " ( ) ");
    EXPECT_EQ(rowOf(*country, 9).substr(40, 19), " ( ) Other         ");
    // Two boxes in two rows: the third item starts a second column.
    EXPECT_EQ(boxes->itemOrigin(2), (Point{17, 0}));
    // The tildes take no cells: "Use symbols" counts as 11, and 11 + 6 gives the second column's x
    // of 17.
    EXPECT_EQ(rowOf(*boxes, 0).substr(0, 22), " [ ] Use symbols  [ ] ");
}

// A key script and the item it must reach from item 0, both focused and chosen.
struct MoveCase {
    const char* keys;
    int item;
};

class ClusterArrows : public Clusters, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ClusterArrows, ArrowsMoveAcrossRowsAndColumnsAndChooseTheRadioButton) {
    screen.keys(GetParam().keys).key(key::Enter);
    run();
    EXPECT_EQ(country->focusedItem(), GetParam().item) << GetParam().keys;
    EXPECT_EQ(country->value(), GetParam().item) << GetParam().keys;
}

// Up and Left wrap from item 0 to 29. Right three times goes 0, 10, 20, then 1; Right Up goes from
// 10 to 9, the foot of the previous column.
INSTANTIATE_TEST_SUITE_P(
    Keys, ClusterArrows,
    ::testing::Values(MoveCase{"Down", 1}, MoveCase{"Up", 29}, MoveCase{"Right", 10},
                      MoveCase{"Right Right", 20}, MoveCase{"Right Right Right", 1},  // next row
                      MoveCase{"Left", 29}, MoveCase{"Down Left", 20},  // previous row, last column
                      MoveCase{"Right Left", 0}, MoveCase{"Up Down", 0}, MoveCase{"Right Up", 9}));

TEST_F(Clusters, ClicksChooseAnItemInAnyColumnAndMissesDoNothing) {
    // Cell 47 lies in column 47 / 20 = 2, so row 8 gives item 2 * 10 + 8 = 28.
    Point umbrella = at(*country, 47, 8);  // "United States", third column
    Point gap = at(*country, 60, 9);       // right of the widest item of the last column
    // Checked between the clicks, because the next one replaces 28 with 11.
    screen.click(umbrella.x, umbrella.y).expect([&](HeadlessBackend&) {
        EXPECT_EQ(country->value(), 28);
    });
    Point second = at(*country, 22, 1);  // the marker of "Holland"
    screen.pause(500).click(second.x, second.y).pause(500).click(gap.x, gap.y).key(key::Esc);
    run();
    EXPECT_EQ(country->value(), 11);
    std::vector<std::uint8_t> rec = dialog.dataRecord();
    ASSERT_EQ(rec.size(), 4u);
    // The word is stored low byte first; the other two bytes belong to the check boxes.
    EXPECT_EQ(rec[0] | rec[1] << 8, 11);
}

TEST_F(Clusters, CheckBoxesToggleBitsBySpaceHotKeyAndClick) {
    Point beep = at(*boxes, 2, 1);
    // The word goes 0x01, 0x05 with the keys, 0x07 with the click, then 0x06 and 0x02 as Alt+U and
    // Alt+Q clear their bits.
    screen.keys("Tab Space Down Down Space").click(beep.x, beep.y).keys("Alt+U Alt+Q Esc");
    run();
    // Use symbols: on, off; Quiet: on, off; Beep: on.
    EXPECT_EQ(boxes->value(), 0x02);
    EXPECT_TRUE(boxes->mark(1));
    std::vector<std::uint8_t> rec = dialog.dataRecord();
    EXPECT_EQ(rec, (std::vector<std::uint8_t>{0, 0, 0x02, 0}));
    // 0x05 sets bits 0 and 2 and replaces the whole word, so Beep, on until now, must be drawn
    // empty.
    boxes->setData(std::vector<std::uint8_t>{0x05, 0x00});
    app.flush();
    EXPECT_EQ(rowOf(*boxes, 0).substr(0, 22), " [X] Use symbols  [X] ");
    EXPECT_EQ(rowOf(*boxes, 1).substr(0, 5), " [ ] ");
}

TEST_F(Clusters, SettingTheValueMovesTheKeyboardToIt) {
    country->setValue(27);
    EXPECT_EQ(country->focusedItem(), 27);
    // Down reaches 28 only if setValue moved the focus too; from item 0 it would give 1.
    screen.keys("Down Enter");
    run();
    EXPECT_EQ(country->value(), 28);
}

TEST_F(Clusters, UseSymbolsMarksTheFocusedItemAndTheLabelOfTheFocusedControl) {
    app.setUseSymbols(true);
    screen.keys("Right").expect([&](HeadlessBackend&) {
        EXPECT_EQ(rowOf(*country, 0).substr(20, 5), "\x10(\x07) ");
        EXPECT_EQ(rowOf(*country, 0).substr(0, 5), " ( ) ");
        // The literal is split because "\x10C" would be read as one longer hex escape, C being a
        // hex digit.
        EXPECT_EQ(rowOf(*countryLabel).substr(0, 9),
                  "\x10"
                  "Country:");
    });
    // The arrow follows the focus to the boxes, while the chosen radio button keeps its \x07 mark.
    screen.keys("Tab").expect([&](HeadlessBackend&) {
        EXPECT_EQ(rowOf(*countryLabel).substr(0, 9), " Country:");
        EXPECT_EQ(rowOf(*boxes, 0).substr(0, 5), "\x10[ ] ");
        EXPECT_EQ(rowOf(*country, 0).substr(20, 5), " (\x07) ");
    });
    screen.keys("Esc");
    run();
    app.setUseSymbols(false);
    EXPECT_EQ(rowOf(*boxes, 0).substr(0, 5), " [ ] ");
}

}  // namespace
}  // namespace vantrel::ui::test
