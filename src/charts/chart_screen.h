// The chart graphics screen: entering the 640 by 350 chart mode, the "please wait" page,
// pauses that show the drawing as it grows, and the way back to the text screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "db/program_state.h"
#include "gfx/chart_display.h"

namespace vantrel {

// The chart screen's framebuffer and drawing state (both pages).
gfx::ChartDisplay& ChartGraphics();

// Enters the chart mode: true when the screen shows it. The first entry reports a terminal
// that can show no picture ("Charting requires either an EGA or VGA monitor"); later entries
// only switch the mode back on (the state's GraphicsReady tells which). Every entry clears both
// pages and resets the drawing state.
bool StartGraphics(ProgramState& state);
// Page 0 shows "Assessing Prices - Please Wait..."; drawing goes to the blank page 1.
void ShowAssessingPage();
// Back to the text screen, which the application redraws.
void LeaveGraphics();
// Waits for a key (left for the event loop), then LeaveGraphics.
void FinishChart();

// Shows the displayed page now if anything on it changed since it was last shown.
void RefreshChartScreen();
// Hands the displayed page to the presenter again although nothing on it changed, so that a
// terminal window that changed size gets the picture at its new size.
void RepaintChartScreen();
// Shows what has been drawn so far, then waits `ms` milliseconds: the chart grows in view.
// Once a key has been pressed during the drawing, the rest of the chart is drawn at once: no
// further pause, nothing shown until FinishChart, which then takes that key as the one that
// ends the chart.
void ChartDelay(int ms);

// After the chart is drawn: waits for a key. One that `takes` accepts is answered (the chart
// handles it); any other is left for the event loop and nothing is answered.
std::optional<std::uint16_t> TakeChartKey(const std::function<bool(std::uint16_t)>& takes);
// Draws a new picture of the chart on the hidden page (`draw` shows that page when done) and
// sends it to the terminal as one frame.
void ShowRedrawnChart(const std::function<void(gfx::ChartDisplay&)>& draw);

// True between StartGraphics and LeaveGraphics.
bool InGraphics();

}  // namespace vantrel
