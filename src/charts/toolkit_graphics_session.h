// The graphics session of the running program: pictures through `presenter`, the text screen
// and the keyboard through the toolkit's application.
#pragma once

#include <functional>
#include <string_view>

#include "charts/graphics_session.h"
#include "ui/application.h"

namespace vantrel {

class ChartScreen;

// `presenter` may be nullptr (no picture can be shown): on the real terminal it is a
// gfx::ProbedPresenter, whose question to the terminal is answered while the program runs.
// `showMessage` is the dialog toolkit's message box. The application, the chart screen (shown
// again at a new size when the window changes while a chart waits) and the presenter must
// outlive the session.
//
// Leaving graphics lays the desktop out to the terminal's size (it may have changed meanwhile)
// and redraws every cell. The wait for the key that ends a chart leaves that key (or a command
// of the backend's own) queued for the event loop; mouse actions do not end it, and a resize
// shows the chart again at the new size.
GraphicsSession ToolkitGraphicsSession(
    ui::Application& app, ChartScreen& screen, gfx::Presenter* presenter,
    std::function<void(std::string_view, std::string_view)> showMessage);

}  // namespace vantrel
