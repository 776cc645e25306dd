// The program's start-up order, event loop and end, on any backend.
#pragma once

#include "db/session.h"
#include "gfx/presenter.h"
#include "shell/menu_framework.h"
#include "ui/backend.h"

namespace vantrel {

// Creates MainApp on the backend with `menus`, runs its event loop until Quit, destroys it, then
// empties the command table and resets the menu lists, the entry counter, the help file path and
// the hooks.
// The charts are shown through `chartPresenter` while the application runs (nullptr: this
// terminal shows no pictures, and the chart commands say so).
// The commands run in `session`.
void RunApplication(ui::Backend& backend, Session& session, MenuTable& menus,
                    gfx::Presenter* chartPresenter = nullptr);

// The whole program after the platform has started: a fresh session (its program state), a new
// menu table of the run's own, first-idle flag, StartDir, the read of startup.dat, the menus (the
// colour entry spelt by the country read), the status keys, the help file, the prompts connected,
// RunApplication. Answers the exit code, 0.
int RunVantrel(ui::Backend& backend, gfx::Presenter* chartPresenter = nullptr);
// The same in `session`, which the caller made fresh for this run and reads afterwards (tests).
int RunVantrel(ui::Backend& backend, Session& session, gfx::Presenter* chartPresenter = nullptr);

}  // namespace vantrel
