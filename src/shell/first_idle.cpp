// The first-idle work of the shell.
#include "shell/first_idle.h"

#include "db/database.h"
#include "db/reindex.h"
#include "db/startup_check.h"
#include "shell/main_app.h"
#include "shell/menu_framework.h"

namespace vantrel {

void FirstIdle() {
    MenuFramework& f = Framework();
    if (f.FirstIdlePending) {
        f.FirstIdlePending = false;
        StartupCheck();
        ReindexStocks();
        // A number outside 0..4 (a damaged startup.dat) gives the standard palette.
        if (State().Settings.ColourChoice != 0) {
            if (MainApp* app = MainApp::current())
                app->setPaletteNumber(State().Settings.ColourChoice);
        }
    }
    if (MainApp* app = MainApp::current()) app->updateDateView();
}

}  // namespace vantrel
