// The graphics session of the running program.
#include "charts/toolkit_graphics_session.h"

#include <chrono>
#include <thread>

#include "charts/chart_screen.h"
#include "ui/event.h"

namespace vantrel {

namespace {

// A terminal that changed size while the chart was up: the desktop is laid out afresh.
void followBackendSize(ui::Application& app) {
    const int w = app.backend().columns(), h = app.backend().rows();
    if (w <= 0 || h <= 0 || (w == app.width() && h == app.height())) return;
    app.screen().resize(w, h);
    app.changeBounds(ui::Rect(0, 0, w, h));
}

// Waits for a key and leaves it for the event loop. Mouse actions do not end the chart (the
// keyboard is what is waited for); a new window size shows the chart again at that size.
void waitForKeyLeavingIt(ui::Application& app) {
    ui::Backend& backend = app.backend();
    for (;;) {
        std::optional<ui::Event> e = backend.nextEvent(-1);
        if (!e) {
            if (backend.inputEnded()) return;
            continue;
        }
        // A command here is the backend's own (the terminal hung up): the loop must see it too.
        if (e->what == ui::EventKind::Key || e->what == ui::EventKind::Command) {
            app.putEvent(*e);
            return;
        }
        if (e->what == ui::EventKind::Broadcast && e->message.command == ui::cm::ScreenResized)
            RepaintChartScreen();
    }
}

}  // namespace

GraphicsSession ToolkitGraphicsSession(
    ui::Application& app, gfx::Presenter* presenter,
    std::function<void(std::string_view, std::string_view)> showMessage) {
    GraphicsSession s;
    s.presenter = presenter;
    s.redrawTextScreen = [&app] {
        followBackendSize(app);
        // The terminal shows the chart, not the cells the backend remembers.
        app.redrawAll();
    };
    s.waitForKey = [&app] { waitForKeyLeavingIt(app); };
    s.delay = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    s.showMessage = std::move(showMessage);
    return s;
}

}  // namespace vantrel
