// Charts inside the running toolkit: the key that ends a chart reaches the event loop, mouse
// actions and resizes do not end it, and the text screen comes back laid out and redrawn.
#include "charts/toolkit_graphics_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_screen.h"
#include "db/program_state.h"
#include "db/session.h"
#include "ui/application.h"
#include "ui/keys.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

// Counts what it is asked to show (identical pictures too) and whether one is up.
class CountingPresenter : public gfx::Presenter {
  public:
    void show(const gfx::IndexedImage& picture) override {
        ++shows;
        showing = true;
        last = picture;
    }
    void clear() override {
        showing = false;
        ++clears;
    }
    int shows = 0;
    int clears = 0;
    bool showing = false;
    gfx::IndexedImage last;
};

constexpr std::uint16_t kChartCommand = 200;

// A desktop whose F2 draws a small chart and waits for its key, as the chart commands do.
class ChartingApp : public ui::Application {
  public:
    ChartingApp(ui::Backend& backend, ProgramState& state, ChartScreen& screen)
        : Application(backend), state_(state), screen(screen) {
        setStatusItems({{"~F2~ Chart", ui::key::F2, kChartCommand},
                        {"~Alt-X~ Exit", ui::key::AltX, ui::cm::Quit}});
    }
    void handleEvent(ui::Event& e) override {
        Application::handleEvent(e);
        if (e.what != ui::EventKind::Command || e.message.command != kChartCommand) return;
        e.clear();
        ++charts;
        if (!screen.start(state_)) return;
        screen.showAssessingPage();
        screen.graphics().setColor(11);
        screen.graphics().line(54, 100, 634, 200);
        screen.graphics().setDisplayedPage(1);
        screen.finish();
    }
    ProgramState& state_;
    ChartScreen& screen;
    int charts = 0;
};

class ToolkitGraphicsSessionTest : public testing::Test {
  protected:
    Session session;
    ChartScreen& screen = ChartScreenOf(session);

    void SetUp() override {}
    void TearDown() override {
        if (screen.inGraphics()) screen.leave();
        screen.install({});
    }
    void install(ui::Application& app, gfx::Presenter* presenter) {
        screen.install(ToolkitGraphicsSession(
            app, screen, presenter, [this](std::string_view text, std::string_view title) {
                messages.push_back(std::string(title) + ": " + std::string(text));
            }));
    }
    CountingPresenter presenter;
    std::vector<std::string> messages;
};

TEST_F(ToolkitGraphicsSessionTest, TheKeyThatEndsAChartIsHandledByTheEventLoop) {
    ui::HeadlessBackend term(80, 25);
    ChartingApp app(term, session.State, screen);
    install(app, &presenter);
    int presentsAtChart = 0;
    term.keys("F2")
        .expect([&](ui::HeadlessBackend& t) {
            // The chart is up and the event loop is not running: nothing new was presented.
            EXPECT_TRUE(presenter.showing);
            EXPECT_TRUE(screen.inGraphics());
            EXPECT_EQ(presenter.last.at(54, 100), 11);
            presentsAtChart = t.presents();
        })
        .keys("Alt+X");
    EXPECT_EQ(app.run(), ui::cm::Quit);
    EXPECT_EQ(app.charts, 1);
    EXPECT_FALSE(screen.inGraphics());
    EXPECT_FALSE(presenter.showing);
    EXPECT_EQ(presenter.clears, 1);
    // Alt+X ended the program, not the end of the script.
    EXPECT_TRUE(term.scriptDone());
    EXPECT_FALSE(term.inputEnded());
    EXPECT_GT(term.presents(), presentsAtChart);  // the text screen was drawn again
    EXPECT_TRUE(term.contains("Alt-X")) << term.dump();
    EXPECT_TRUE(messages.empty());
}

TEST_F(ToolkitGraphicsSessionTest, MouseActionsAndResizesDoNotEndTheChart) {
    ui::HeadlessBackend term(80, 25);
    ChartingApp app(term, session.State, screen);
    install(app, &presenter);
    ASSERT_TRUE(screen.start(session.State));
    screen.showAssessingPage();
    screen.graphics().setDisplayedPage(1);
    screen.refresh();
    const int showsBefore = presenter.shows;
    term.click(10, 10).mouseMove(20, 12).resize(100, 30).key('q');
    screen.finish();
    // The resize showed the same chart again (the presenter fits it to the new window).
    EXPECT_EQ(presenter.shows, showsBefore + 1);
    EXPECT_FALSE(screen.inGraphics());
    // The desktop follows the new size and the key waits for the event loop.
    EXPECT_EQ(app.width(), 100);
    EXPECT_EQ(app.height(), 30);
    EXPECT_EQ(term.screen().width(), 100);
    ui::Event e;
    app.getEvent(e);
    ASSERT_EQ(e.what, ui::EventKind::Key);
    EXPECT_EQ(e.key.code, ui::KeyCode{'q'});
}

TEST_F(ToolkitGraphicsSessionTest, AnEndedScriptDoesNotHangTheWait) {
    ui::HeadlessBackend term(80, 25);
    ChartingApp app(term, session.State, screen);
    install(app, &presenter);
    ASSERT_TRUE(screen.start(session.State));
    screen.finish();
    EXPECT_FALSE(screen.inGraphics());
    EXPECT_TRUE(term.inputEnded());
}

TEST_F(ToolkitGraphicsSessionTest, ATerminalWithoutPicturesGetsTheTextScreenThenTheMessage) {
    ui::HeadlessBackend term(80, 25);
    ChartingApp app(term, session.State, screen);
    install(app, nullptr);
    int presents = term.presents();
    EXPECT_FALSE(screen.start(session.State));
    EXPECT_FALSE(session.State.GraphicsReady);
    EXPECT_GT(term.presents(), presents);
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "Incompatible display: Charting requires either an EGA or VGA monitor"}));
}

}  // namespace
}  // namespace vantrel
