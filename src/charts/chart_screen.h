// The chart graphics screen: entering the 640 by 350 chart mode, the "please wait" page,
// pauses that show the drawing as it grows, and the way back to the text screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "charts/graphics_session.h"
#include "db/program_state.h"
#include "gfx/chart_display.h"

namespace vantrel {

class Session;

// One run's chart screen: the graphics session it shows through, whether it is in the chart
// mode, and its framebuffer with the drawing state (both pages).
class ChartScreen {
  public:
    ChartScreen() = default;
    ChartScreen(const ChartScreen&) = delete;
    ChartScreen& operator=(const ChartScreen&) = delete;

    // The session the chart screen uses; empty (no presenter) until the shell installs one.
    void install(GraphicsSession session) { session_ = std::move(session); }
    GraphicsSession& graphicsSession() { return session_; }

    // The framebuffer and drawing state (both pages).
    gfx::ChartDisplay& graphics() { return display_; }

    // Enters the chart mode: true when the screen shows it. The first entry reports a terminal
    // that can show no picture ("Charting requires either an EGA or VGA monitor"); later entries
    // only switch the mode back on (the state's GraphicsReady tells which). Every entry clears
    // both pages and resets the drawing state.
    bool start(ProgramState& state);
    // Page 0 shows "Assessing Prices - Please Wait..."; drawing goes to the blank page 1.
    void showAssessingPage();
    // Back to the text screen, which the application redraws.
    void leave();
    // Waits for a key (left for the event loop), then leave().
    void finish();

    // Shows the displayed page now if anything on it changed since it was last shown.
    void refresh();
    // Hands the displayed page to the presenter again although nothing on it changed, so that a
    // terminal window that changed size gets the picture at its new size.
    void repaint();
    // Shows what has been drawn so far, then waits `ms` milliseconds: the chart grows in view.
    // Once a key has been pressed during the drawing, the rest of the chart is drawn at once: no
    // further pause, nothing shown until finish(), which then takes that key as the one that
    // ends the chart.
    void delay(int ms);

    // After the chart is drawn: waits for a key. One that `takes` accepts is answered (the chart
    // handles it); any other is left for the event loop and nothing is answered.
    std::optional<std::uint16_t> takeKey(const std::function<bool(std::uint16_t)>& takes);
    // Draws a new picture of the chart on the hidden page (`draw` shows that page when done) and
    // sends it to the terminal as one frame.
    void showRedrawn(const std::function<void(gfx::ChartDisplay&)>& draw);

    // True between start() and leave().
    bool inGraphics() const { return inGraphics_; }

  private:
    void enterMode();

    GraphicsSession session_;
    gfx::ChartDisplay display_;
    bool inGraphics_ = false;
    bool shownOnce_ = false;
    bool hurry_ = false;  // a key was pressed while the chart was drawn
    std::uint64_t shownVersion_ = 0;
};

// The chart screen of the session's run, made on first use.
ChartScreen& ChartScreenOf(Session& session);

}  // namespace vantrel
