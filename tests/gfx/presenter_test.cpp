// Choosing the graphics mode, fitting the picture, and what the presenters send or keep.
#include <gtest/gtest.h>

#include "gfx/cell_size_query.h"
#include "gfx/chart_display.h"
#include "gfx/graphics_mode.h"
#include "gfx/graphics_probe.h"
#include "gfx/headless_presenter.h"
#include "gfx/picture_fit.h"
#include "gfx/terminal_presenter.h"
#include "gfx/tmux_pane.h"
#include "picture_helpers.h"
#include "support/temp_dir.h"

namespace vantrel::gfx {
namespace {

// Follows a chart picture from the choice of a graphics mode to the bytes that reach the terminal.
// Settings are looked at first, and the terminal is asked only when they leave the mode open. A
// link in memory records writes and questions and gives a prepared reply, so the tests can compare
// exact escape sequences. The terminal presenter compares each picture and window size with the
// last ones, so the order of drawing, show, resize and clear calls decides which write holds what.
struct EnvCase {
    bool terminal;
    const char* setting;
    const char* term;
    bool multiplexer;
    std::optional<GraphicsMode> expected;
};

TEST(GraphicsModeTest, SettingsDecideBeforeTheTerminalIsAsked) {
    // The rows show the order of the rules: no terminal or a dumb one gives None whatever the
    // setting, then a known setting wins, then a multiplexer, seen by the flag or the TERM name,
    // gives Symbols. An empty, "auto" or unknown setting decides nothing, and nullopt means that
    // the terminal has to be asked.
    const EnvCase cases[] = {
        {false, "kitty", "xterm", false, GraphicsMode::None},  // no terminal: no picture
        {true, "sixel", "dumb", false, GraphicsMode::None},
        {true, "kitty", "xterm", true, GraphicsMode::Kitty},  // an explicit setting wins over tmux
        {true, "sixel", "screen", false, GraphicsMode::Sixel},
        {true, "symbols", "xterm-kitty", false, GraphicsMode::Symbols},
        {true, "", "xterm", true, GraphicsMode::Symbols},  // TMUX or STY set
        {true, "auto", "screen-256color", false, GraphicsMode::Symbols},
        {true, "auto", "tmux-256color", false, GraphicsMode::Symbols},
        {true, "auto", "xterm-256color", false, std::nullopt},
        {true, "nonsense", "xterm", false, std::nullopt},
        {true, "", "", false, std::nullopt},
    };
    for (const auto& c : cases) {
        GraphicsEnvironment env{c.terminal, c.setting, c.term, c.multiplexer, ""};
        EXPECT_EQ(modeFromSettings(env), c.expected)
            << c.setting << " / " << c.term << " / " << c.multiplexer;
    }
}

struct AnswerCase {
    const char* bytes;
    bool kitty, sixel, complete;
    GraphicsMode mode;
};

TEST(GraphicsModeTest, ReadsTheProbeAnswers) {
    // Sixel support is the attribute 4 as a whole number in the device attributes reply, and kitty
    // support is an OK to the graphics query; an error reply does not count. `complete` turns true
    // only with the final c, so a kitty OK alone already gives the mode but not the end of the
    // answer.
    const AnswerCase cases[] = {
        {"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", true, false, true, GraphicsMode::Kitty},
        {"\x1b[?63;1;2;4;6;9;15;22c", false, true, true, GraphicsMode::Sixel},
        {"\x1b[?62;c", false, false, true, GraphicsMode::Symbols},
        {"\x1b[?64;44;c", false, false, true, GraphicsMode::Symbols},  // 44 is not 4
        {"\x1b[?4c", false, true, true, GraphicsMode::Sixel},
        {"\x1b_Gi=31;EINVAL:bad\x1b\\\x1b[?62;4c", false, true, true, GraphicsMode::Sixel},
        {"\x1b_Gi=31;OK\x1b\\", true, false, false,
         GraphicsMode::Kitty},                                        // still waiting for CSI c
        {"a\x1b[?62;4", false, false, false, GraphicsMode::Symbols},  // cut short: no answer yet
        {"", false, false, false, GraphicsMode::Symbols},
    };
    for (const auto& c : cases) {
        ProbeAnswer a = parseProbeAnswer(c.bytes);
        // Printing through gtest shows the escape bytes as readable text in a failure message.
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(a.kitty, c.kitty);
        EXPECT_EQ(a.sixel, c.sixel);
        EXPECT_EQ(a.complete, c.complete);
        EXPECT_EQ(modeFromAnswer(a), c.mode);
    }
}

// A terminal in memory: keeps what is written and answers a question with a fixed reply.
class FakeLink : public TerminalLink {
  public:
    bool write(std::string_view bytes) override {
        writes.emplace_back(bytes);
        return true;
    }
    std::string ask(std::string_view question, int timeoutMs,
                    const std::function<bool(std::string_view)>& answered) override {
        questions.emplace_back(question);
        lastTimeout = timeoutMs;
        // The caller's own test for a full answer is run once on the whole reply, and its verdict
        // is kept so that a test can see whether the wait would have ended early. No time passes
        // here; the limit is only recorded.
        completeAnswer = answered(reply);
        return reply;
    }
    TerminalSize size() override { return terminalSize; }

    std::vector<std::string> writes;
    std::vector<std::string> questions;
    std::string reply;
    int lastTimeout = 0;
    bool completeAnswer = false;
    // 800 by 480 pixels over 80 by 24 cells gives cells of 10 by 20, the size behind the positions
    // in the tests below.
    TerminalSize terminalSize{80, 24, 800, 480};
};

TEST(GraphicsModeTest, TheProbeAsksForKittyThenDeviceAttributesWithinTheTimeLimit) {
    FakeLink link;
    link.reply = "\x1b[?62;4;22c";
    GraphicsEnvironment env{true, "", "xterm", false, ""};
    EXPECT_EQ(chooseGraphicsMode(link, env), GraphicsMode::Sixel);
    ASSERT_EQ(link.questions.size(), 1u);
    const std::string& q = link.questions[0];
    EXPECT_EQ(q.find("\x1b_G"), 0u);
    EXPECT_NE(q.find("a=q"), std::string::npos);
    // The device attributes question comes last because terminals answer in order: once its reply
    // is in, a terminal that ignored the kitty query will not answer that any more, and the wait
    // can stop.
    EXPECT_EQ(q.substr(q.size() - 3), "\x1b[c");
    EXPECT_LE(link.lastTimeout, 200);
    EXPECT_TRUE(link.completeAnswer);

    FakeLink inTmux;
    env.multiplexer = true;
    EXPECT_EQ(chooseGraphicsMode(inTmux, env), GraphicsMode::Symbols);
    EXPECT_TRUE(inTmux.questions.empty());  // nothing is sent through a multiplexer

    FakeLink silent;  // no answer at all within the time: symbols
    env.multiplexer = false;
    EXPECT_EQ(chooseGraphicsMode(silent, env), GraphicsMode::Symbols);
}

// The question goes out at once and the answer is picked out of the input as it comes, keys
// and all; nothing waits unless a picture is wanted before the time for an answer is up.
TEST(GraphicsProbeTest, TheAnswerIsTakenFromTheInputWithoutWaiting) {
    const GraphicsEnvironment env{true, "", "xterm", false, ""};
    {
        FakeLink link;
        GraphicsProbe probe(link, env);
        ASSERT_EQ(link.writes.size(), 1u);
        EXPECT_EQ(link.writes[0], probeQuery());
        probe.heard("a");  // a key first
        probe.heard("\x1b_Gi=31;OK\x1b\\\x1b[?62;");
        probe.heard("22c");
        EXPECT_EQ(probe.route(), (GraphicsRoute{GraphicsMode::Kitty, false}));
        EXPECT_TRUE(link.questions.empty());  // answered: no wait on the link
    }
    {
        // No answer yet when a picture is wanted: the rest of the time is waited for.
        FakeLink link;
        link.reply = "\x1b[?63;4c";
        GraphicsProbe probe(link, env, 10000);
        EXPECT_EQ(probe.route(), (GraphicsRoute{GraphicsMode::Sixel, false}));
        ASSERT_EQ(link.questions.size(), 1u);
        EXPECT_EQ(link.questions[0], "");  // nothing asked again
        EXPECT_GT(link.lastTimeout, 5000);
    }
    {
        // A terminal that never answers: symbols once the time is up, with no wait after it.
        FakeLink link;
        GraphicsProbe probe(link, env, 0);
        probe.heard("x");
        EXPECT_EQ(probe.route(), (GraphicsRoute{GraphicsMode::Symbols, false}));
        EXPECT_TRUE(link.questions.empty());
    }
    {
        // The settings decide alone: nothing is sent.
        FakeLink link;
        GraphicsProbe forced(link, GraphicsEnvironment{true, "sixel", "xterm", false, ""});
        GraphicsProbe dumb(link, GraphicsEnvironment{true, "", "dumb", false, ""});
        EXPECT_TRUE(link.writes.empty());
        EXPECT_EQ(forced.route().mode, GraphicsMode::Sixel);
        EXPECT_TRUE(dumb.none());
    }
}

TEST(GraphicsModeTest, InsideTmuxTmuxAndTheTerminalAroundItAnswerInTurn) {
    struct Case {
        const char* bytes;
        bool complete;
        GraphicsRoute route;
    };
    const Case cases[] = {
        // No passthrough (or no terminal attached): tmux alone answers, the wait runs out.
        {"\x1b[?1;2c", false, {GraphicsMode::Symbols, false}},
        {"\x1b[?1;2;4c", false, {GraphicsMode::Sixel, false}},  // tmux's own sixels
        {"\x1b[?1;2c\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", true, {GraphicsMode::Kitty, true}},
        {"\x1b[?1;2;4c\x1b_Gi=31;OK\x1b\\\x1b[?62;4c", true, {GraphicsMode::Kitty, true}},
        {"\x1b[?1;2c\x1b[?63;1;4;22c", true, {GraphicsMode::Sixel, true}},
        // tmux may keep the outer device attributes to itself: the kitty answer is enough.
        {"\x1b[?1;2c\x1b_Gi=31;OK\x1b\\", true, {GraphicsMode::Kitty, true}},
        {"\x1b[?1;2;4c\x1b[?63;4c", true, {GraphicsMode::Sixel, false}},
        {"\x1b[?1;2c\x1b[?62;22c", true, {GraphicsMode::Symbols, false}},
        {"", false, {GraphicsMode::Symbols, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const TmuxProbeAnswer a = parseTmuxProbeAnswer(c.bytes);
        EXPECT_EQ(a.complete, c.complete);
        EXPECT_EQ(routeFromTmuxAnswer(a), c.route);
    }
    EXPECT_EQ(tmuxPassthrough("\x1b_Gq\x1b\\"), "\x1bPtmux;\x1b\x1b_Gq\x1b\x1b\\\x1b\\");
}

TEST(GraphicsModeTest, InsideTmuxTheProbeGoesToTmuxAndThroughIt) {
    GraphicsEnvironment env{true, "", "screen-256color", true, "", true};
    FakeLink silent;
    EXPECT_EQ(chooseGraphicsRoute(silent, env), (GraphicsRoute{GraphicsMode::Symbols, false}));
    ASSERT_EQ(silent.questions.size(), 1u);
    EXPECT_EQ(silent.questions[0], tmuxProbeQuery());
    EXPECT_EQ(silent.questions[0].find("\x1b[c\x1bPtmux;\x1b\x1b_G"), 0u);
    EXPECT_LE(silent.lastTimeout, 200);

    FakeLink kitty;
    kitty.reply = "\x1b[?1;2c\x1b_Gi=31;OK\x1b\\\x1b[?62;22c";
    EXPECT_EQ(chooseGraphicsRoute(kitty, env), (GraphicsRoute{GraphicsMode::Kitty, true}));
    EXPECT_TRUE(kitty.completeAnswer);

    // A forced mode asks nothing; kitty can only mean the terminal around tmux.
    FakeLink forced;
    env.setting = "kitty";
    EXPECT_EQ(chooseGraphicsRoute(forced, env), (GraphicsRoute{GraphicsMode::Kitty, true}));
    env.setting = "sixel";
    EXPECT_EQ(chooseGraphicsRoute(forced, env), (GraphicsRoute{GraphicsMode::Sixel, false}));
    EXPECT_TRUE(forced.questions.empty());

    // screen, or TERM naming a multiplexer that cannot be asked: symbols, nothing sent.
    env = GraphicsEnvironment{true, "", "screen", true, "", false};
    EXPECT_EQ(chooseGraphicsRoute(forced, env), (GraphicsRoute{GraphicsMode::Symbols, false}));
    EXPECT_TRUE(forced.questions.empty());
}

TEST(PictureFitTest, KeepsFourByThreeAndCentres) {
    // At 480 high the width is 480 * 4 / 3 = 640, and the 160 pixels left over are split into 80
    // on each side.
    EXPECT_EQ(fitFourByThree(800, 480), (Rect{80, 0, 640, 480}));
    // Here the width is the limit: 640 * 3 / 4 = 480 high, with (1000 - 480) / 2 = 260 above.
    EXPECT_EQ(fitFourByThree(640, 1000), (Rect{0, 260, 640, 480}));
    // 80 by 24 cells of 1:2: 24 rows are 48 cell widths tall, so 64 cells wide.
    EXPECT_EQ(fitFourByThree(80, 24, 0.5), (Rect{8, 0, 64, 24}));
    EXPECT_EQ(fitFourByThree(0, 24, 0.5), Rect{});
}

TEST(PictureFitTest, ShrinkingKeepsOnePixelLines) {
    ChartDisplay g;
    g.setColor(14);
    g.line(50, 40, 50, 300);    // a one-pixel column
    g.line(50, 300, 638, 300);  // a one-pixel row
    // The picture shrinks to a quarter in width and to 96 / 350 in height, so taking single source
    // pixels could miss a line one pixel wide.
    IndexedImage small = scalePicture(g.shownImage(), 160, 96);
    int columnHits = 0, rowHits = 0;
    for (int y = 0; y < 96; ++y) columnHits += small.at(50 * 160 / 640, y) == 14;
    for (int x = 0; x < 160; ++x) rowHits += small.at(x, 300 * 96 / 350) == 14;
    // The column covers 261 of 350 rows, about 72 of the 96, and the row 589 of 640 columns, about
    // 147 of the 160. The limits leave a little room for rounding at the ends.
    EXPECT_GE(columnHits, 70);
    EXPECT_GE(rowHits, 145);
    IndexedImage same = scalePicture(g.shownImage(), 640, 350);
    EXPECT_EQ(same, g.shownImage());
}

TEST(TerminalPresenterTest, SendsAFrameOnlyWhenThePictureOrTheWindowChanged) {
    FakeLink link;
    TerminalPresenter presenter(link, GraphicsMode::Sixel, false);
    ChartDisplay g;
    g.setColor(15);
    g.line(0, 0, 100, 100);
    presenter.show(g.shownImage());
    ASSERT_EQ(link.writes.size(), 1u);
    // The first frame clears the screen to black, then the picture fits 80 x 23 rows of 10 x 20:
    // 613 x 460 pixels, from column 10 (pixel 93).
    EXPECT_EQ(link.writes[0].find("\x1b[0m\x1b[?25l\x1b[40m\x1b[2J"), 0u);
    EXPECT_NE(link.writes[0].find("\x1b[1;10H\x1bP"), std::string::npos);
    // 23 rows of 20 pixels are 460 high, and 460 * 4 / 3 gives 613. The left edge is (800 - 613) /
    // 2 = 93, which falls in the tenth column.
    EXPECT_NE(link.writes[0].find("\"1;1;613;460"), std::string::npos);
    presenter.show(g.shownImage());
    EXPECT_EQ(link.writes.size(), 1u);
    g.putPixel(300, 300, 4);
    presenter.show(g.shownImage());
    ASSERT_EQ(link.writes.size(), 2u);
    EXPECT_EQ(link.writes[1].find("\x1b[2J"),
              std::string::npos);  // later frames draw over the last
    // A new window size moves and rescales the picture, so the old one must be cleared away and a
    // full frame sent although no pixel changed.
    link.terminalSize = {100, 30, 1000, 600};
    presenter.show(g.shownImage());
    ASSERT_EQ(link.writes.size(), 3u);
    EXPECT_NE(link.writes[2].find("\x1b[2J"), std::string::npos);
    presenter.clear();
    EXPECT_NE(link.writes.back().find("\x1b[2J"), std::string::npos);
    presenter.show(g.shownImage());  // after clear the same picture is sent again
    // The five writes are the first frame, the changed pixel, the new window size, the clear and
    // the frame after it.
    EXPECT_EQ(link.writes.size(), 5u);
}

TEST(TerminalPresenterTest, SixelFramesStayWithinTheLargestImageXtermDraws) {
    // 200 x 60 cells of 10 x 20 pixels: 2000 x 1180 pixels would fit 1573 x 1180, but the
    // picture is held to 1000 x 750 and centred in the window.
    FakeLink link;
    // The numbers are chosen so that the fitted picture would exceed the limit: 59 rows of 20
    // pixels are 1180 high.
    link.terminalSize = {200, 60, 2000, 1200};
    TerminalPresenter presenter(link, GraphicsMode::Sixel, false);
    presenter.show(ChartDisplay().shownImage());
    ASSERT_EQ(link.writes.size(), 1u);
    EXPECT_NE(link.writes[0].find("\"1;1;1000;750"), std::string::npos);
    EXPECT_NE(link.writes[0].find("\x1b[11;51H\x1bP"),
              std::string::npos);  // (2000-1000)/2/10, (1180-750)/2/20
}

TEST(TerminalPresenterTest, KittyScalesToCellPixelsAndSendsOnlyChangedParts) {
    FakeLink link;
    link.terminalSize = {80, 24, 800, 480};
    TerminalPresenter presenter(link, GraphicsMode::Kitty, false);
    ChartDisplay g;
    presenter.show(g.shownImage());
    // 800 x 480 pixels: the picture scaled to 640 x 480, from column 8 (pixel 80).
    EXPECT_NE(link.writes[0].find("\x1b[1;9H\x1b_Ga=T,"), std::string::npos);
    // Here m follows v directly, with no c or r between them: the picture already has its final
    // pixel size, and the terminal is not asked to scale it.
    EXPECT_NE(link.writes[0].find("i=1,s=640,v=480,m=1;"), std::string::npos);
    g.putPixel(320, 175, 3);  // shown at (320..321, 240..241): from the corner (320, 240)
    presenter.show(g.shownImage());
    ASSERT_EQ(link.writes.size(), 2u);
    // The picture starts at pixel 80, so the change is at (80 + 320) / 10 = 40 and 240 / 20 = 12,
    // or column 41 and row 13 counted from one.
    EXPECT_EQ(link.writes[1].find("\x1b[13;41H\x1b_Ga=T,"), 0u);
    // The width is unscaled, so one column changes, while source row 175 covers rows 240 and 241
    // after scaling from 350 to 480. The part gets an id of its own, because the first image has
    // to stay in place beneath it.
    EXPECT_NE(link.writes[1].find("i=2,s=1,v=2,m=0;"), std::string::npos);
    EXPECT_EQ(link.writes[1].find("a=d"), std::string::npos);  // the first image stays under it
    EXPECT_LT(link.writes[1].size(), 200u);
    presenter.clear();
    // Each part was sent as a separate image, so clearing has to delete every id used so far, the
    // base frame and the patch.
    EXPECT_EQ(link.writes[2].find("\x1b_Ga=d,d=I,q=2,i=1\x1b\\\x1b_Ga=d,d=I,q=2,i=2\x1b\\"), 0u);
}

// The sequences inside tmux passthroughs, unwrapped; what lies outside them stays as it is.
std::string unwrapped(const std::string& bytes) {
    std::string out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t start = bytes.find("\x1bPtmux;", at);
        if (start == std::string::npos) return out + bytes.substr(at);
        out += bytes.substr(at, start - at);
        std::size_t i = start + 7;
        while (i < bytes.size() && !(bytes[i] == '\x1b' && bytes[i + 1] == '\\')) {
            if (bytes[i] == '\x1b') ++i;  // a doubled ESC
            out += bytes[i++];
        }
        at = i + 2;
    }
    return out;
}

TEST(TerminalPresenterTest, ThroughTmuxTheSameImagesArePassedOnAtThePanesPlace) {
    for (GraphicsMode mode : {GraphicsMode::Kitty, GraphicsMode::Sixel}) {
        SCOPED_TRACE(std::string(graphicsModeName(mode)));
        FakeLink direct, through;
        TerminalPresenter plain(direct, mode, false);
        int asked = 0;
        TerminalPresenter passed(through, mode, false, true, [&] {
            ++asked;
            return CellOrigin{0, 0};
        });
        ChartDisplay g;
        plain.show(g.shownImage());
        passed.show(g.shownImage());
        g.putPixel(320, 175, 4);
        plain.show(g.shownImage());
        passed.show(g.shownImage());
        plain.clear();
        passed.clear();
        ASSERT_EQ(through.writes.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(unwrapped(through.writes[i]), direct.writes[i]) << i;
        }
        // Nothing of the picture reaches tmux itself: only its screen clearing.
        EXPECT_EQ(through.writes[0].find("\x1bPtmux;"), direct.writes[0].find("\x1b[1;"));
        EXPECT_EQ(asked, 1) << "the pane's place is asked for each whole frame";
    }
    // In a pane that starts at column 40, row 3 of the terminal around tmux.
    FakeLink through;
    TerminalPresenter passed(through, GraphicsMode::Kitty, false, true, [] {
        return CellOrigin{40, 3};
    });
    passed.show(ChartDisplay().shownImage());
    EXPECT_NE(unwrapped(through.writes[0]).find("\x1b[4;49H\x1b_Ga=T,"), std::string::npos);
}

TEST(TmuxPaneTest, TheOriginComesFromThePaneAndATopStatusLine) {
    struct Case {
        const char* text;
        CellOrigin origin;
    };
    const Case cases[] = {
        {"0 0 on bottom\n", {0, 0}},
        {"40 12 on top\n", {40, 13}},
        {"3 4 2 top", {3, 6}},
        {"3 4 off top", {3, 4}},
        {"", {0, 0}},
        {"x 4 on top", {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(paneOriginFromFormat(c.text), c.origin) << c.text;
}

TEST(TerminalPresenterTest, KittyWithoutCellPixelsSendsWholeCellsThatNameTheirCells) {
    FakeLink link;
    link.terminalSize = {80, 24, 0, 0};
    TerminalPresenter presenter(link, GraphicsMode::Kitty, false);
    ChartDisplay g;
    presenter.show(g.shownImage());
    // Cells taken as 10 x 20: 64 x 24 cells from column 9, scaled here to 640 x 480 pixels.
    EXPECT_NE(link.writes[0].find("\x1b[1;9H\x1b_Ga=T,"), std::string::npos);
    EXPECT_NE(link.writes[0].find("i=1,s=640,v=480,c=64,r=24"), std::string::npos);
    g.putPixel(320, 175, 3);  // shown at (320..321, 240..241): the cell (32, 12) alone
    presenter.show(g.shownImage());
    ASSERT_EQ(link.writes.size(), 2u);
    EXPECT_EQ(link.writes[1].find("\x1b[13;41H\x1b_Ga=T,"), 0u) << link.writes[1];
    EXPECT_NE(link.writes[1].find("i=2,s=10,v=20,c=1,r=1"), std::string::npos);
    EXPECT_EQ(link.writes[1].find("a=d"), std::string::npos);  // the first image stays under it
    EXPECT_LT(link.writes[1].size(), 300u);

    // The cell size the terminal answered gives the pixels: 8 x 16 cells of the same shape.
    FakeLink told;
    told.terminalSize = {80, 24, 0, 0};
    TerminalPresenter answered(told, GraphicsMode::Kitty, false);
    answered.useCellPixels({8, 16});
    answered.show(ChartDisplay().shownImage());
    EXPECT_NE(told.writes[0].find("i=1,s=512,v=384,c=64,r=24"), std::string::npos);
    presenter.clear();
    EXPECT_EQ(link.writes[2].find("\x1b_Ga=d,d=I,q=2,i=1\x1b\\\x1b_Ga=d,d=I,q=2,i=2\x1b\\"), 0u);
}

TEST(CellSizeQuery, AsksBothSizesThenTheAttributesAndReadsTheAnswers) {
    EXPECT_EQ(cellSizeQuery(), "\x1b[16t\x1b[14t\x1b[c");
    const TerminalSize cells{120, 40, 0, 0};
    const struct {
        const char* answer;
        std::optional<CellPixels> cell;
    } cases[] = {
        {"\x1b[6;18;9t\x1b[4;720;1080t\x1b[?62;22c", CellPixels{9, 18}},
        {"\x1b[4;800;1200t\x1b[?62c", CellPixels{10, 20}},   // the text area among the cells
        {"\x1b[?62;4c", std::nullopt},                       // neither report
        {"\x1b[6;0;0t\x1b[4;0;0t\x1b[?1;2c", std::nullopt},  // as some terminals answer
        {"\x1b[6;20000;9t", std::nullopt},
        {"\x1b[6;18;t\x1b[6;18;9t", CellPixels{9, 18}},  // the first sound one
        {"\x1b[6;99999999999999999999;9t", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.answer)));
        EXPECT_EQ(parseCellSizeAnswer(c.answer, cells), c.cell);
    }
    FakeLink link;
    link.terminalSize = cells;
    link.reply = "\x1b[6;16;8t\x1b[?62c";
    EXPECT_EQ(askCellPixels(link), (CellPixels{8, 16}));
    EXPECT_EQ(link.questions, std::vector<std::string>{cellSizeQuery()});
    EXPECT_LE(link.lastTimeout, 200);
    EXPECT_TRUE(link.completeAnswer);
}

TEST(TerminalPresenterTest, SixelsSendTheChangedRectangleFromItsCell) {
    FakeLink link;
    link.terminalSize = {80, 24, 800, 480};
    TerminalPresenter presenter(link, GraphicsMode::Sixel, false);
    ChartDisplay g;
    presenter.show(g.shownImage());
    // 613 x 460 pixels from column 9; pixel (320, 175) lands on (306, 230) and (307, 230).
    g.putPixel(320, 175, 4);
    presenter.show(g.shownImage());
    // The cursor can be placed only on whole cells, so the sent rectangle begins at the corner of
    // the cell and reaches to the last changed pixel: x from 300 to 307 and y from 220 to 231.
    ASSERT_EQ(link.writes.size(), 2u);
    // From the corner (300, 220) of its cell: 8 by 12 pixels, at column 9 + 30, row 11.
    EXPECT_EQ(link.writes[1].find("\x1b[12;40H\x1bP0;1;0q\"1;1;8;12"), 0u) << link.writes[1];
    EXPECT_LT(link.writes[1].size(), 120u);
    // The patch has become part of the remembered picture, so showing the same image again sends
    // nothing.
    presenter.show(g.shownImage());
    EXPECT_EQ(link.writes.size(), 2u);
}

TEST(TerminalPresenterTest, SymbolsRewriteOnlyTheChangedCells) {
    FakeLink link;
    link.terminalSize = {80, 24, 0, 0};
    TerminalPresenter presenter(link, GraphicsMode::Symbols, false);
    ChartDisplay g;
    presenter.show(g.shownImage());
    // The picture fills 64 by 24 cells from column 9, so this pixel falls in cell (320 * 64 / 640,
    // 175 * 24 / 350) = (32, 12), at row 13, column 41 on the screen.
    g.putPixel(320, 175, 15);
    presenter.show(g.shownImage());
    ASSERT_EQ(link.writes.size(), 2u);
    // One cell: a move, its colours, one braille character, the reset.
    EXPECT_EQ(link.writes[1].find("\x1b[13;41H"), 0u) << link.writes[1];
    EXPECT_LT(link.writes[1].size(), 30u);
}

TEST(TerminalPresenterTest, SymbolsFillTheFittedCells) {
    FakeLink link;
    link.terminalSize = {80, 24, 0, 0};  // no pixel size: cells taken as 10 x 20
    TerminalPresenter presenter(link, GraphicsMode::Symbols, true);
    ChartDisplay g;
    g.setBackgroundColor(0);
    g.setColor(11);
    g.line(0, 175, 639, 175);
    presenter.show(g.shownImage());
    const std::string& out = link.writes[0];
    EXPECT_NE(out.find("\x1b[1;9H"), std::string::npos);
    EXPECT_NE(out.find("\x1b[24;9H"), std::string::npos);
    // The 24 rows of cells end on the window's last row; a move to row 25 would lie outside it.
    EXPECT_EQ(out.find("\x1b[25;"), std::string::npos);
    EXPECT_NE(out.find("38;2;85;255;255m"), std::string::npos);  // light cyan, exactly
}

TEST(HeadlessPresenterTest, KeepsFramesAndWritesAPng) {
    HeadlessPresenter presenter;
    ChartDisplay g;
    presenter.show(g.shownImage());
    presenter.show(g.shownImage());
    // The second show brought an equal picture, so no second frame is kept.
    EXPECT_EQ(presenter.frames().size(), 1u);
    g.putPixel(3, 3, 9);
    presenter.show(g.shownImage());
    EXPECT_EQ(presenter.frames().size(), 2u);
    EXPECT_TRUE(presenter.showing());
    presenter.clear();
    EXPECT_FALSE(presenter.showing());
    EXPECT_EQ(presenter.clears(), 1);

    vantrel::test::TempDir dir;
    // Clearing ends the showing but does not drop the kept frames, so a picture can still be
    // written afterwards.
    ASSERT_TRUE(presenter.writePng(dir.prefix() + "raw.png"));
    ASSERT_TRUE(presenter.writePng(dir.prefix() + "shaped.png", true));
    std::string raw = dir.read("raw.png"), shaped = dir.read("shaped.png");
    auto be32 = [](const std::string& s, std::size_t at) {
        return static_cast<unsigned>(
            static_cast<unsigned char>(s[at]) << 24 | static_cast<unsigned char>(s[at + 1]) << 16 |
            static_cast<unsigned char>(s[at + 2]) << 8 | static_cast<unsigned char>(s[at + 3]));
    };
    EXPECT_EQ(be32(raw, 16), 640u);
    EXPECT_EQ(be32(raw, 20), 350u);
    EXPECT_EQ(be32(shaped, 16), 640u);
    // With the flag set the 350 rows are stretched to 480, the 4:3 shape; the width stays 640 in
    // both files.
    EXPECT_EQ(be32(shaped, 20), 480u);
    // Missing folders are not created, and the failure is reported by the return value.
    EXPECT_FALSE(presenter.writePng(dir.prefix() + "no/such/dir/x.png"));
}

}  // namespace
}  // namespace vantrel::gfx
