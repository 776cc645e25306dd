// The program on a terminal smaller than 80 x 25: the notice hides the desktop, and nothing
// typed or clicked meanwhile reaches it, except Alt+X and the terminal's resize.
#include "session_fixture.h"
#include "ui/size_guard.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

TEST_F(SessionTest, KeysTypedBehindTheEnlargeNoticeChangeNothing) {
    writeDatabase(28);
    const std::string indexBefore = dir.read("DATA/stock.idx");
    ui::SizeGuard guarded(term);
    term.resize(60, 20)
        .expect([](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains("(it is now 60 x 20)")) << t.dump();
            EXPECT_FALSE(t.contains("Alt-X Exit"));
        })
        // Typed blind: the Add Stock shortcut, a name, a ticker, OK; a click where OK would be.
        .keys("Alt+A 'Gold Fields' Tab 'GLD' Enter Enter F10 Enter")
        .click(40, 10)
        .resize(80, 25)
        .expect([](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains("Alt-X Exit")) << t.dump();
            EXPECT_FALSE(t.contains("Add new stock")) << t.dump();
            EXPECT_FALSE(t.contains("About")) << t.dump();  // the system menu did not open
        })
        .keys("Alt+X");
    EXPECT_EQ(RunVantrel(guarded), 0);
    EXPECT_EQ(dir.read("DATA/stock.idx"), indexBefore);
}

TEST_F(SessionTest, AltXBehindTheEnlargeNoticeEndsTheProgram) {
    writeDatabase(28);
    ui::SizeGuard guarded(term);
    term.resize(70, 24).keys("Alt+X").resize(80, 25).keys("F1");
    EXPECT_EQ(RunVantrel(guarded), 0);
    EXPECT_GT(term.stepsLeft(), 0u);  // ended by Alt+X, not by the script running out
}

}  // namespace
}  // namespace vantrel::test
