// A first session through the toolkit: a dialog run modally, ended by Esc and by the script
// running out, read back from the headless screen.
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/dialog.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::ui {
namespace {

TEST(ToolkitSession, EscEndsDialogWithCancelAndScreenShowsIt) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{30, 8}, "Query");
    bool sawTitle = false;
    term.expect([&](HeadlessBackend& t) { sawTitle = t.contains(" Query "); }).keys("Esc");
    EXPECT_EQ(app.execDialog(d), cm::Cancel);
    EXPECT_TRUE(sawTitle) << term.dump();
    EXPECT_EQ(d.owner(), nullptr);
}

TEST(ToolkitSession, ScriptRunningOutEndsDialogThenApplication) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{30, 8}, "Query");
    EXPECT_EQ(app.execDialog(d), cm::Cancel);
    EXPECT_EQ(app.run(), cm::Quit);
}

}  // namespace
}  // namespace vantrel::ui
