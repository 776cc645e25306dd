// The long-report list viewer: the first page shows after only a few pages of lines have
// been found, moving down finds more, End and the scroll bar find them all; and the place of
// a wait box's progress after its words.
#include "dialogs/long_list.h"

#include <gtest/gtest.h>

#include "dialogs/wait_box.h"
#include "dialogs_fixture.h"

namespace vantrel::test {
namespace {

// Lines "line 1", "line 2", ... found in steps of 10.
class CountingSource : public LineSource {
  public:
    explicit CountingSource(std::size_t total) : total_(total) {}
    std::size_t known() const override { return known_; }
    bool complete() const override { return known_ == total_; }
    // Counts up in tens and stops at the total: asked for 25 of 32000 lines it ends at 30, while
    // with a total of 25 it ends at 25. A smaller count than is already known changes nothing, and
    // a total of 0 is complete from the start.
    void findTo(std::size_t count) override {
        while (known_ < count && known_ < total_) known_ = std::min(total_, known_ + 10);
    }
    std::string line(std::size_t index) override { return "line " + std::to_string(index + 1); }

  private:
    std::size_t total_;
    std::size_t known_ = 0;
};

class LongListTest : public DialogsTest {};

TEST_F(LongListTest, FindsLinesAsTheListMovesAndAllOfThemForTheEnd) {
    CountingSource source(32000);
    auto d = MakeLongListDialog("", "Stock History", "Header", source, 20);
    LongListControl* list = nullptr;
    for (ui::View* v : d->children())
        if (auto* l = dynamic_cast<LongListControl*>(v)) list = l;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(d->width(), 41);
    EXPECT_EQ(d->height(), 20);
    // Lines are found in tens, so the source may know at most 90 here, before the dialog has even
    // been shown.
    EXPECT_LT(source.known(), 100u);  // a few pages, not the whole report
    app.desktop().insertView(*d);
    app.flush();
    EXPECT_TRUE(term.contains("line 1 "));
    EXPECT_TRUE(term.contains("line 15"));
    EXPECT_FALSE(term.contains("line 16"));

    // These keys wait in the queue until execDialog takes them. Five pages of 15 lines move the
    // focus from index 0 to 75, and Enter then ends the dialog with OK.
    term.keys("PgDn PgDn PgDn PgDn PgDn Enter");
    EXPECT_EQ(app.execDialog(*d), ui::cm::OK);
    EXPECT_EQ(list->listBox().focused(), 75);
    EXPECT_LT(source.known(), 200u);
    // The list's range follows the lines found so far, not the 32000 there are.
    EXPECT_EQ(list->listBox().range(), static_cast<int>(source.known()));

    term.keys("End").expect(
        [](ui::HeadlessBackend& t) { EXPECT_TRUE(t.contains("line 32000")) << t.dump(); });
    term.keys("Esc");
    EXPECT_EQ(app.execDialog(*d), ui::cm::Cancel);
    EXPECT_TRUE(source.complete());
    EXPECT_EQ(list->listBox().range(), 32000);
    app.desktop().remove(*d);
}

TEST_F(LongListTest, AClickOnTheScrollBarFindsEveryLineFirst) {
    CountingSource source(5000);
    auto d = MakeLongListDialog("", "Report", "Header", source, 20);
    LongListControl* list = nullptr;
    for (ui::View* v : d->children())
        if (auto* l = dynamic_cast<LongListControl*>(v)) list = l;
    ASSERT_NE(list, nullptr);
    app.desktop().insertView(*d);
    app.flush();
    const ui::Point bottom = list->scrollBar().makeGlobal({0, list->scrollBar().height() - 2});
    term.click(bottom.x, bottom.y).keys("Esc");
    app.execDialog(*d);
    EXPECT_TRUE(source.complete());
    EXPECT_EQ(list->listBox().range(), 5000);
    app.desktop().remove(*d);

    CountingSource none(0);
    term.keys("Enter");
    EXPECT_EQ(ViewLongList(&app, "", "Report", "Header", none, 0), 0);
}

TEST_F(LongListTest, ProgressStandsOneBlankAfterTheWaitBoxWords) {
    EXPECT_FALSE(WaitBoxPlaceAfter(&app, "Now analysing stock number").has_value());
    OpenWaitBox(&app, "Now analysing stock number             ", "Working");
    const std::optional<ui::Point> at = WaitBoxPlaceAfter(&app, "Now analysing stock number");
    ASSERT_TRUE(at.has_value());
    const std::optional<ui::Point> words = term.find("Now analysing stock number");
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*at, (ui::Point{words->x + 27, words->y}));
    EXPECT_FALSE(WaitBoxPlaceAfter(&app, "not in the box").has_value());
    CloseWaitBox(&app);
}

}  // namespace
}  // namespace vantrel::test
