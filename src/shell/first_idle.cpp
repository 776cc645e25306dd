// The first-idle work of the shell.
#include "shell/first_idle.h"

#include "db/database.h"
#include "db/reindex.h"
#include "db/start_repairs.h"
#include "db/startup_check.h"
#include "db/writer_lock.h"
#include "shell/main_app.h"
#include "shell/menu_framework.h"

namespace vantrel {

void FirstIdle() {
    MenuFramework& f = Framework();
    MainApp* app = MainApp::current();
    if (f.FirstIdlePending) {
        f.FirstIdlePending = false;
        const bool dataFolderRepairsDue = StartupCheck();
        // The start's re-index is a repair too: while another program is changing the
        // database it is left to the next start rather than keep the user waiting.
        WriterLock lock;
        if (lock.tryAcquire(DataPath()) == WriterLock::Outcome::Held) ReindexStocks();
        lock.release();
        // A number outside 0..4 (a damaged startup.dat) gives the standard palette.
        if (State().Settings.ColourChoice != 0 && app != nullptr)
            app->setPaletteNumber(State().Settings.ColourChoice);
        // The first screen is whole now. It is shown before the repairs that look at every
        // price file, which the first key waits for: no command reads a price file before.
        if (dataFolderRepairsDue) {
            if (app != nullptr) {
                app->updateDateView();
                app->flush();
            }
            (void)RepairDataFolderAtStart();
        }
    }
    if (app != nullptr) app->updateDateView();
}

}  // namespace vantrel
