// The graphics session of the running program.
#include "charts/toolkit_graphics_session.h"

#include <chrono>
#include <thread>

namespace vantrel {

GraphicsSession ToolkitGraphicsSession(ui::Application& app, gfx::Presenter* presenter,
                                       std::function<void(std::string_view, std::string_view)> showMessage) {
    GraphicsSession s;
    s.presenter = presenter;
    s.redrawTextScreen = [&app] {
        // The terminal shows the chart, not the cells the backend remembers.
        app.backend().invalidate();
        app.redrawAll();
    };
    s.waitForKey = [&app] {
        // The event stays queued, so the event loop handles it once the text screen is back.
        while (!app.backend().inputEnded())
            if (app.backend().waitForInput(-1)) return;
    };
    s.delay = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    s.showMessage = std::move(showMessage);
    return s;
}

}  // namespace vantrel
