// The program's start-up order, event loop and end, on any backend.
#pragma once

#include "gfx/presenter.h"
#include "ui/backend.h"

namespace vantrel {

// Creates MainApp on the backend, runs its event loop until Quit, destroys it, then empties the
// command table and resets the menu lists, the entry counter, the help file path and the hooks.
// The charts are shown through `chartPresenter` while the application runs (nullptr: this
// terminal shows no pictures, and the chart commands say so).
void RunApplication(ui::Backend& backend, gfx::Presenter* chartPresenter = nullptr);

// The whole program after the platform has started: a fresh program state, menu framework reset,
// first-idle flag, StartDir, the read of startup.dat, the menus (the colour entry spelt by the
// country read), the status keys, the help file, the prompts connected, RunApplication. Answers the
// exit code, 0.
int RunVantrel(ui::Backend& backend, gfx::Presenter* chartPresenter = nullptr);

}  // namespace vantrel
