// The help window: one topic of a real help file shown in a centred 52 by 14 window,
// wrapped to its width, scrolled by keys and its scroll bar, closed by Esc or the close icon.
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "toolkit_probes.h"
#include "ui/help_viewer.h"
#include "ui/scroll_bar.h"

namespace vantrel::ui {
namespace {

class HelpWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<std::string> lines = {
            "\x03"
            "Bar chart",
            ""};
        lines.push_back(
            "The bar chart shows the high, the low and the close of every day of the chosen "
            "range as one bar.");
        for (int i = 1; i <= 30; ++i) lines.push_back("Line " + std::to_string(i));
        ASSERT_EQ(writeHelpFile(dir.prefix() + "stock.hlp", {{25, lines}, {2, {"About"}}}),
                  HelpStatus::Ok);
        ASSERT_EQ(file.open(dir.prefix() + "stock.hlp"), HelpStatus::Ok);
    }
    std::string viewRow(HelpWindow& w, int y) {
        Point p = w.view().makeGlobal({0, y});
        return term.text(p.x, p.y, w.view().width());
    }

    vantrel::test::TempDir dir;
    HelpFile file;
    HeadlessBackend term{80, 25};
    Application app{term};
};

TEST_F(HelpWindows, ShowsTheTopicCentredWrappedAndWithoutANumber) {
    HelpWindow w(file, 25);
    term.expect([&](HeadlessBackend& t) {
        // Centred on the 80 by 23 desktop: columns 14..65, screen rows 5..18.
        EXPECT_EQ(w.bounds(), Rect(14, 4, 66, 18));
        EXPECT_EQ(t.charAt(14, 5), 201);
        EXPECT_NE(t.row(5).find(" Help "), std::string::npos);
        EXPECT_EQ(t.row(5).find_first_of("123456789"), std::string::npos);
        // The text fills the window less two columns and one row on every side.
        EXPECT_EQ(w.view().bounds(), Rect(2, 1, 50, 13));
        EXPECT_EQ(viewRow(w, 0), std::string(19, ' ') + "Bar chart" + std::string(20, ' '));
        EXPECT_EQ(viewRow(w, 2).substr(0, 47), "The bar chart shows the high, the low and the  ");
        EXPECT_EQ(viewRow(w, 3).substr(0, 38), "close of every day of the chosen range");
        EXPECT_EQ(viewRow(w, 5).substr(0, 7), "Line 1 ");
    });
    // Esc ends it at once: the key after it is never read.
    term.keys("Esc F2");
    EXPECT_EQ(app.desktop().execView(w), cm::Cancel);
    EXPECT_EQ(w.owner(), nullptr);
    EXPECT_EQ(term.stepsLeft(), 1u);
}

TEST_F(HelpWindows, KeysAndTheScrollBarScrollTheText) {
    HelpWindow w(file, 25);
    app.desktop().insertView(w);  // centred now, so its cells are known
    // 35 lines in 12 rows: the last top line is 23.
    term.keys("Down Down").expect([&](HeadlessBackend&) {
        EXPECT_EQ(w.view().topLine(), 2);
        EXPECT_EQ(w.scrollBar().value(), 2);
    });
    term.keys("PgDn").expect([&](HeadlessBackend&) { EXPECT_EQ(w.view().topLine(), 13); });
    term.keys("End").expect([&](HeadlessBackend&) {
        EXPECT_EQ(w.view().topLine(), 23);
        EXPECT_EQ(viewRow(w, 11).substr(0, 8), "Line 30 ");
    });
    Point up = w.scrollBar().makeGlobal({0, 0});
    term.click(up.x, up.y).expect([&](HeadlessBackend&) { EXPECT_EQ(w.view().topLine(), 22); });
    term.keys("Home").expect([&](HeadlessBackend&) { EXPECT_EQ(w.view().topLine(), 0); });
    // Closed by the close icon.
    term.click(w.makeGlobal({3, 0}).x, w.makeGlobal({3, 0}).y).keys("F2");
    EXPECT_EQ(app.desktop().execView(w), cm::Cancel);
    EXPECT_EQ(term.stepsLeft(), 1u);
}

TEST_F(HelpWindows, MissingTopicShowsTheNotice) {
    HelpWindow w(file, 7);
    term.expect([&](HeadlessBackend&) { EXPECT_EQ(viewRow(w, 0).substr(0, 35), kNoHelpText); })
        .keys("Alt+F3 F2");
    app.desktop().execView(w);
    EXPECT_EQ(term.stepsLeft(), 1u);
}

}  // namespace
}  // namespace vantrel::ui
