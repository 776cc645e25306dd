// The graphics session of the running program.
#include "charts/toolkit_graphics_session.h"

#include <algorithm>
#include <chrono>
#include <memory>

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

// Waits at most timeoutMs (negative: for ever) for a key, which it leaves for the event loop:
// true when one came. Mouse actions do not end the chart (the keyboard is what is waited
// for); a new window size shows the chart again at that size.
bool waitForKeyLeavingIt(ui::Application& app, ChartScreen& screen, int timeoutMs,
                         const std::function<bool(std::uint16_t)>& takes = {},
                         std::optional<std::uint16_t>* taken = nullptr) {
    using Clock = std::chrono::steady_clock;
    ui::Backend& backend = app.backend();
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            wait = static_cast<int>(std::max<long long>(left, 1));
        }
        std::optional<ui::Event> e = backend.nextEvent(wait);
        if (!e) {
            // Nothing within the time (a script's pause, or its end) ends a pause.
            if (timeoutMs >= 0 || backend.inputEnded()) return false;
            continue;
        }
        // A command here is the backend's own (the terminal hung up): the loop must see it too.
        if (e->what == ui::EventKind::Key || e->what == ui::EventKind::Command) {
            if (taken && e->what == ui::EventKind::Key && takes && takes(e->key.code)) {
                *taken = e->key.code;
                return true;
            }
            app.putEvent(*e);
            return true;
        }
        if (e->what == ui::EventKind::Broadcast && e->message.command == ui::cm::ScreenResized)
            screen.repaint();
        if (timeoutMs >= 0 && Clock::now() >= end) return false;
    }
}

}  // namespace

GraphicsSession ToolkitGraphicsSession(
    ui::Application& app, ChartScreen& screen, gfx::Presenter* presenter,
    std::function<void(std::string_view, std::string_view)> showMessage) {
    GraphicsSession s;
    s.presenter = presenter;
    s.redrawTextScreen = [&app] {
        followBackendSize(app);
        // The terminal shows the chart, not the cells the backend remembers.
        app.redrawAll();
    };
    // A key pressed during a pause is already queued for the event loop; the wait that ends
    // the chart then takes it as its key.
    auto keyQueued = std::make_shared<bool>(false);
    s.waitForKey = [&app, &screen, keyQueued] {
        if (!*keyQueued) waitForKeyLeavingIt(app, screen, -1);
        *keyQueued = false;
    };
    s.takeChartKey = [&app, &screen, keyQueued](const std::function<bool(std::uint16_t)>& takes) {
        std::optional<std::uint16_t> taken;
        if (!*keyQueued) waitForKeyLeavingIt(app, screen, -1, takes, &taken);
        *keyQueued = false;
        return taken;
    };
    s.delay = [&app, &screen, keyQueued](int ms) {
        if (!*keyQueued) *keyQueued = waitForKeyLeavingIt(app, screen, ms);
        return *keyQueued;
    };
    s.showMessage = std::move(showMessage);
    return s;
}

}  // namespace vantrel
