// The chart graphics screen: entering and leaving the chart mode.
#include "charts/chart_screen.h"

#include "charts/graphics_session.h"
#include "db/program_state.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

GraphicsSession& session() {
    static GraphicsSession s;
    return s;
}

struct ScreenState {
    bool inGraphics = false;
    bool shownOnce = false;
    bool hurry = false;  // a key was pressed while the chart was drawn
    std::uint64_t shownVersion = 0;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

void enterMode() {
    ChartGraphics().setGraphicsMode();
    state().inGraphics = true;
    state().shownOnce = false;
    state().hurry = false;
    RefreshChartScreen();
}

}  // namespace

void InstallGraphicsSession(GraphicsSession s) {
    session() = std::move(s);
}
GraphicsSession& CurrentGraphicsSession() {
    return session();
}

gfx::ChartDisplay& ChartGraphics() {
    static gfx::ChartDisplay display;
    return display;
}

bool InGraphics() {
    return state().inGraphics;
}

bool StartGraphics(ProgramState& state) {
    if (state.GraphicsReady) {
        enterMode();
        return true;
    }
    // The fonts and the display are built in, so nothing can be missing and initialising
    // cannot fail; what remains is whether this terminal can show a picture at all.
    if (session().presenter != nullptr) {
        state.GraphicsReady = true;
        enterMode();
        return true;
    }
    if (session().redrawTextScreen) session().redrawTextScreen();
    if (session().showMessage)
        session().showMessage("Charting requires either an EGA or VGA monitor",
                              "Incompatible display");
    return false;
}

void ShowAssessingPage() {
    gfx::ChartDisplay& g = ChartGraphics();
    g.setDrawingPage(0);
    g.clearDevice();
    g.setDisplayedPage(1);
    g.clearDevice();
    g.setColor(15);
    g.setTextStyle(gfx::FontId::Triplex, gfx::TextDirection::Horizontal, 4);
    g.outTextXY(70, 100, "Assessing Prices - Please Wait...");
    g.setDisplayedPage(0);
    g.setDrawingPage(1);
    RefreshChartScreen();
}

void RefreshChartScreen() {
    ScreenState& s = state();
    if (!s.inGraphics || session().presenter == nullptr) return;
    const gfx::ChartDisplay& g = ChartGraphics();
    if (s.shownOnce && s.shownVersion == g.shownVersion()) return;
    session().presenter->show(g.shownImage());
    s.shownOnce = true;
    s.shownVersion = g.shownVersion();
}

void RepaintChartScreen() {
    ScreenState& s = state();
    if (!s.inGraphics || session().presenter == nullptr) return;
    session().presenter->show(ChartGraphics().shownImage());
    s.shownOnce = true;
    s.shownVersion = ChartGraphics().shownVersion();
}

void ChartDelay(int ms) {
    if (state().hurry) return;
    RefreshChartScreen();
    if (session().delay)
        state().hurry = session().delay(ms);
    else
        platform::delayMs(static_cast<unsigned>(ms > 0 ? ms : 0));
}

void LeaveGraphics() {
    ScreenState& s = state();
    if (s.inGraphics && session().presenter != nullptr) session().presenter->clear();
    s.inGraphics = false;
    if (session().redrawTextScreen) session().redrawTextScreen();
}

std::optional<std::uint16_t> TakeChartKey(const std::function<bool(std::uint16_t)>& takes) {
    RefreshChartScreen();
    if (!session().takeChartKey) {
        if (session().waitForKey) session().waitForKey();
        return std::nullopt;
    }
    return session().takeChartKey(takes);
}

void ShowRedrawnChart(const std::function<void(gfx::ChartDisplay&)>& draw) {
    gfx::ChartDisplay& g = ChartGraphics();
    g.setDrawingPage(1 - g.displayedPage());
    draw(g);
    RefreshChartScreen();
}

void FinishChart() {
    RefreshChartScreen();
    if (session().waitForKey) session().waitForKey();
    LeaveGraphics();
}

}  // namespace vantrel
