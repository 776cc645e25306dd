// Entering the chart mode, the waiting page, pauses in view and the way back to the text screen.
#include "charts/chart_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/graphics_session.h"
#include "db/program_state.h"
#include "db/session.h"
#include "gfx/headless_presenter.h"

namespace vantrel {
namespace {

class ChartScreenTest : public testing::Test {
  protected:
    Session session;
    ChartScreen& screen = ChartScreenOf(session);

    void SetUp() override { install(&presenter); }
    void TearDown() override {
        if (screen.inGraphics()) screen.leave();
        screen.install({});
    }
    void install(gfx::Presenter* p) {
        GraphicsSession s;
        s.presenter = p;
        s.redrawTextScreen = [this] { events.push_back("redraw"); };
        s.waitForKey = [this] { events.push_back("key"); };
        s.delay = [this](int ms) {
            events.push_back("delay " + std::to_string(ms));
            return keyDuringDelay;
        };
        s.showMessage = [this](std::string_view text, std::string_view title) {
            events.push_back("message " + std::string(title) + ": " + std::string(text));
        };
        screen.install(std::move(s));
    }
    int inkNear(const gfx::IndexedImage& image, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += image.at(x, y) != 0;
        return n;
    }

    gfx::HeadlessPresenter presenter;
    std::vector<std::string> events;
    bool keyDuringDelay = false;
};

TEST_F(ChartScreenTest, ATerminalWithoutPicturesCannotChart) {
    install(nullptr);
    EXPECT_FALSE(screen.start(session.State));
    EXPECT_FALSE(session.State.GraphicsReady);
    EXPECT_FALSE(screen.inGraphics());
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "redraw",
                  "message Incompatible display: Charting requires either an EGA or VGA monitor"}));
}

TEST_F(ChartScreenTest, StartGraphicsShowsABlankChartScreen) {
    EXPECT_TRUE(screen.start(session.State));
    EXPECT_TRUE(session.State.GraphicsReady);
    EXPECT_TRUE(screen.inGraphics());
    ASSERT_EQ(presenter.frames().size(), 1u);
    EXPECT_EQ(presenter.last().width, 640);
    EXPECT_EQ(presenter.last().height, 350);
    EXPECT_EQ(inkNear(presenter.last(), 0, 0, 639, 349), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ChartScreenTest, TheAssessingPageIsShownWhileThePageBehindIsDrawn) {
    ASSERT_TRUE(screen.start(session.State));
    screen.showAssessingPage();
    gfx::ChartDisplay& g = screen.graphics();
    EXPECT_EQ(g.displayedPage(), 0);
    EXPECT_EQ(g.drawingPage(), 1);
    const gfx::IndexedImage& waiting = presenter.last();
    EXPECT_GT(inkNear(waiting, 70, 100, 560, 130), 200);  // the triplex text from (70, 100)
    EXPECT_EQ(inkNear(waiting, 0, 0, 69, 349), 0);
    EXPECT_EQ(inkNear(waiting, 0, 0, 639, 99), 0);
    for (std::uint8_t p : g.page(1).pixels()) ASSERT_EQ(p, 0);
    // Exactly the waiting text: white, triplex at size 4, its box's top-left corner at (70, 100).
    gfx::Page expected(640, 350);
    gfx::drawText(expected, {gfx::FontId::Triplex, gfx::TextDirection::Horizontal, 4}, 70, 100,
                  "Assessing Prices - Please Wait...", 15);
    EXPECT_EQ(g.page(0).pixels(), expected.pixels());

    // Drawing on page 1 shows nothing new until page 1 is the displayed page.
    std::size_t frames = presenter.frames().size();
    g.setColor(11);
    g.line(54, 100, 74, 120);
    screen.delay(100);
    EXPECT_EQ(presenter.frames().size(), frames);
    g.setDisplayedPage(1);
    screen.delay(100);
    ASSERT_EQ(presenter.frames().size(), frames + 1);
    EXPECT_EQ(presenter.last().at(54, 100), 11);
    EXPECT_EQ(inkNear(presenter.last(), 0, 0, 639, 349),
              21);  // only the line: the waiting text is on page 0
    EXPECT_EQ(events, (std::vector<std::string>{"delay 100", "delay 100"}));
}

TEST_F(ChartScreenTest, FinishChartWaitsForAKeyThenHandsTheScreenBack) {
    ASSERT_TRUE(screen.start(session.State));
    screen.showAssessingPage();
    screen.graphics().putPixel(1, 1, 4);
    screen.graphics().setDisplayedPage(1);
    screen.finish();
    EXPECT_EQ(presenter.last().at(1, 1), 4);  // the finished chart was on screen for the key
    EXPECT_FALSE(presenter.showing());
    EXPECT_FALSE(screen.inGraphics());
    EXPECT_EQ(events, (std::vector<std::string>{"key", "redraw"}));
}

TEST_F(ChartScreenTest, ASecondChartSwitchesStraightBackWithClearedPages) {
    ASSERT_TRUE(screen.start(session.State));
    screen.showAssessingPage();
    screen.graphics().putPixel(3, 3, 9);
    screen.leave();
    install(&presenter);  // still the same terminal
    ASSERT_TRUE(screen.start(session.State));
    EXPECT_TRUE(session.State.GraphicsReady);
    EXPECT_EQ(screen.graphics().page(1).get(3, 3), 0);
    EXPECT_EQ(screen.graphics().drawingPage(), 0);
    EXPECT_TRUE(presenter.showing());
    EXPECT_EQ(presenter.clears(), 1);
}

TEST_F(ChartScreenTest, LeavingWithoutGraphicsOnlyRedraws) {
    screen.leave();
    EXPECT_EQ(presenter.clears(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"redraw"}));
}

}  // namespace
}  // namespace vantrel
