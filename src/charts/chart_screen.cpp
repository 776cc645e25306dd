// The chart graphics screen: entering and leaving the chart mode.
#include "charts/chart_screen.h"

#include <memory>

#include "db/program_state.h"
#include "db/session.h"
#include "platform/clock.h"

namespace vantrel {

ChartScreen& ChartScreenOf(Session& session) {
    if (!session.Chart) session.Chart = std::make_shared<ChartScreen>();
    return *session.Chart;
}

void ChartScreen::enterMode() {
    display_.setGraphicsMode();
    inGraphics_ = true;
    shownOnce_ = false;
    hurry_ = false;
    refresh();
}

bool ChartScreen::start(ProgramState& state) {
    if (state.GraphicsReady) {
        enterMode();
        return true;
    }
    // The fonts and the display are built in, so nothing can be missing and initialising
    // cannot fail; what remains is whether this terminal can show a picture at all.
    if (session_.presenter != nullptr) {
        state.GraphicsReady = true;
        enterMode();
        return true;
    }
    if (session_.redrawTextScreen) session_.redrawTextScreen();
    if (session_.showMessage)
        session_.showMessage("Charting requires either an EGA or VGA monitor",
                             "Incompatible display");
    return false;
}

void ChartScreen::showAssessingPage() {
    gfx::ChartDisplay& g = display_;
    g.setDrawingPage(0);
    g.clearDevice();
    g.setDisplayedPage(1);
    g.clearDevice();
    g.setColor(15);
    g.setTextStyle(gfx::FontId::Triplex, gfx::TextDirection::Horizontal, 4);
    g.outTextXY(70, 100, "Assessing Prices - Please Wait...");
    g.setDisplayedPage(0);
    g.setDrawingPage(1);
    refresh();
}

void ChartScreen::refresh() {
    if (!inGraphics_ || session_.presenter == nullptr) return;
    if (shownOnce_ && shownVersion_ == display_.shownVersion()) return;
    session_.presenter->show(display_.shownImage());
    shownOnce_ = true;
    shownVersion_ = display_.shownVersion();
}

void ChartScreen::repaint() {
    if (!inGraphics_ || session_.presenter == nullptr) return;
    session_.presenter->show(display_.shownImage());
    shownOnce_ = true;
    shownVersion_ = display_.shownVersion();
}

void ChartScreen::delay(int ms) {
    if (hurry_) return;
    refresh();
    if (session_.delay)
        hurry_ = session_.delay(ms);
    else
        platform::delayMs(static_cast<unsigned>(ms > 0 ? ms : 0));
}

void ChartScreen::leave() {
    if (inGraphics_ && session_.presenter != nullptr) session_.presenter->clear();
    inGraphics_ = false;
    if (session_.redrawTextScreen) session_.redrawTextScreen();
}

std::optional<std::uint16_t> ChartScreen::takeKey(const std::function<bool(std::uint16_t)>& takes) {
    refresh();
    if (!session_.takeChartKey) {
        if (session_.waitForKey) session_.waitForKey();
        return std::nullopt;
    }
    return session_.takeChartKey(takes);
}

void ChartScreen::showRedrawn(const std::function<void(gfx::ChartDisplay&)>& draw) {
    display_.setDrawingPage(1 - display_.displayedPage());
    draw(display_);
    refresh();
}

void ChartScreen::finish() {
    refresh();
    if (session_.waitForKey) session_.waitForKey();
    leave();
}

}  // namespace vantrel
