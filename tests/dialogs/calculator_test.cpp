// The calculator window driven by typed keys and mouse clicks on its buttons, read back from
// the screen.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/calculator_window.h"
#include "ui/application.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

using ui::HeadlessBackend;

class CalculatorTest : public ::testing::Test {
  public:
    // What the display shows for a sign and digits: the number ends one cell before the edge.
    static std::string displayOf(const std::string& value) {
        std::string sign = " ", digits = value;
        if (!value.empty() && value[0] == '-') {
            sign = "-";
            digits = value.substr(1);
        }
        return std::string(18 - digits.size() - 2, ' ') + sign + digits + " ";
    }

  protected:
    HeadlessBackend term{80, 25};
    ui::Application app{term};

    CalcWindow* open() {
        OpenCalculator(&app);
        return dynamic_cast<CalcWindow*>(app.desktop().current());
    }
    // The display row as shown: 18 cells.
    std::string shown(CalcWindow& w) const {
        ui::Point p = w.display().makeGlobal({0, 0});
        return term.text(p.x, p.y, 18);
    }
    // The screen cell of the middle of key button i.
    static ui::Point keyCell(const CalcWindow& w, int i) {
        return w.makeGlobal({(i % 4) * 5 + 2 + 1, (i / 4) * 2 + 4});
    }
};

struct KeyCase {
    const char* script;  // a headless key script
    const char* shows;
};

TEST(CalculatorKeys, SequencesShowTheirResults) {
    const KeyCase cases[] = {
        {"'7+5='", "12"},
        {"'7+5=%'", "12"},  // nothing pending after "=": % changes nothing
        {"'200+10%'", "220"},
        {"'200-10%'", "180"},
        {"'50*10%'", "5"},
        {"'1/3='", "0.3333333333"},
        {"'2/3='", "0.6666666667"},
        {"'2+3*4='", "20"},  // strictly left to right
        {"'2*3' Enter", "6"},
        {"'7+5=3'", "3"},  // a digit after a result starts a new number
        {"'5-8='", "-3"},
        {"'5_'", "-5"},
        {"'5_+3='", "-2"},
        {"'5' \xF1", "-5"},
        {"'1.5.2'", "1.52"},
        {"'.5+1='", "1.5"},
        {"'1234567890123456'", "123456789012345"},
        {"'7' Backspace", "0"},
        {"'75' Backspace", "7"},
        {"'75' Esc", "7"},
        {"'12+' Backspace", "0"},
        {"'1000000*1000000000='", "Error"},  // 10^15 needs more than the display holds
        {"'999999999999999'", "999999999999999"},
        {"'5/0='", "Error"},
        {"'5/0=123+-*' Backspace", "Error"},  // only C leaves the error
        {"'5/0=c'", "0"},
        {"'5/0=C9'", "9"},
        {"'12+3C'", "0"},
        {"'12+3C4='", "4"},  // C forgets the pending operation
        {"'2+2=xyz'", "4"},
        {"'0-.00000000001='", "0"},  // rounds to zero: no "-0"
        {"'0*5_='", "0"},
        {"'1/2048='", "0.0004882813"},  // 0.00048828125 lies halfway: away from zero
        {"'0-1/2048='", "-0.0004882813"},
    };
    for (const KeyCase& c : cases) {
        HeadlessBackend t{80, 25};
        ui::Application a{t};
        OpenCalculator(&a);
        auto* w = dynamic_cast<CalcWindow*>(a.desktop().current());
        ASSERT_NE(w, nullptr);
        t.keys(c.script);
        a.run();
        ui::Point p = w->display().makeGlobal({0, 0});
        EXPECT_EQ(t.text(p.x, p.y, 18), CalculatorTest::displayOf(c.shows)) << c.script;
    }
}

TEST_F(CalculatorTest, OpensAtItsPlaceClearedWithTwentyKeys) {
    CalcWindow* w = open();
    ASSERT_NE(w, nullptr);
    app.flush();
    EXPECT_EQ(w->bounds(), ui::Rect(5, 3, 29, 18));
    EXPECT_EQ(w->title(), "Calculator");
    EXPECT_EQ(shown(*w), displayOf("0"));
    EXPECT_EQ(w->children().size(), 21u);
    // Row of the first four keys: C, ←, %, ±.
    ui::Point first = keyCell(*w, 0);
    EXPECT_EQ(term.charAt(first.x, first.y), 'C');
    EXPECT_EQ(term.charAt(keyCell(*w, 1).x, first.y), 27);
    EXPECT_EQ(term.charAt(keyCell(*w, 3).x, first.y), 241);
    EXPECT_EQ(term.charAt(keyCell(*w, 19).x, keyCell(*w, 19).y), '+');
    // The display's colour is the dialogs' input-line colour.
    ui::Point d = w->display().makeGlobal({0, 0});
    EXPECT_EQ(term.attr(d.x, d.y), ui::applicationPalette(app.paletteNumber())[49]);
}

TEST_F(CalculatorTest, ClickedKeysCalculateAndTheDisplayKeepsTheFocus) {
    CalcWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto click = [&](int i) {
        ui::Point p = keyCell(*w, i);
        term.click(p.x, p.y).pause(500);
    };
    auto expectShown = [&](std::string value) {
        term.expect([this, w, value](HeadlessBackend&) { EXPECT_EQ(shown(*w), displayOf(value)); });
    };
    click(4);   // 7
    click(19);  // +
    click(9);   // 5
    click(18);  // =
    expectShown("12");
    click(3);  // ±
    expectShown("-12");
    click(0);   // C
    click(13);  // 2
    click(1);   // ← on the single digit
    expectShown("0");
    term.keys("Tab '3'");
    app.run();
    EXPECT_EQ(shown(*w), displayOf("3"));
    EXPECT_TRUE(w->display().state(ui::State::Focused));
}

TEST_F(CalculatorTest, EachCommandOpensAnotherCalculatorWithItsOwnValue) {
    CalcWindow* first = open();
    term.keys("'12'");
    app.run();
    CalcWindow* second = open();
    ASSERT_NE(first, second);
    term.keys("'34'");
    app.run();
    EXPECT_EQ(app.desktop().windows().size(), 2u);
    EXPECT_EQ(first->display().number(), "12");
    EXPECT_EQ(second->display().number(), "34");
}

TEST_F(CalculatorTest, AltF3ClosesTheCalculator) {
    open();
    app.setStatusItems({ui::StatusItem{"~Alt-F3~ Close", ui::key::AltF3, ui::cm::Close}});
    term.keys("'5' Alt+F3");
    app.run();
    EXPECT_TRUE(app.desktop().windows().empty());
}

TEST_F(CalculatorTest, EscIsBackspaceAndKeepsTheWindowOpen) {
    CalcWindow* w = open();
    term.keys("'12' Esc Esc Esc");
    app.run();
    ASSERT_EQ(app.desktop().windows().size(), 1u);
    EXPECT_EQ(w->display().number(), "0");
}

TEST_F(CalculatorTest, FirstClickOnABackCalculatorPressesTheKey) {
    CalcWindow* back = open();
    CalcWindow* front = open();
    front->moveTo(40, 3);
    ui::Point seven = keyCell(*back, 4);
    term.click(seven.x, seven.y);
    app.run();
    EXPECT_EQ(back->display().number(), "7");
    EXPECT_EQ(front->display().number(), "0");
    EXPECT_EQ(app.desktop().current(), back);
}

}  // namespace
}  // namespace vantrel
