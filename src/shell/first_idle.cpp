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

void FirstIdle(Session& session, MainApp& app) {
    MenuTable& f = app.menuTable();
    const DateOrder order = DateOrderOf(session.State.Settings.DateFormat);
    if (f.FirstIdlePending) {
        f.FirstIdlePending = false;
        const StartupCheckResult checked = RunStartupCheckBeforeFirstScreen(session.State);
        if (checked.outcome == StartupOutcome::Terminate) {
            // The program cannot go on (the user declined, or the index cannot be found): the
            // run ends here, as after Exit, with the terminal given back by its usual way.
            app.endModal(ui::cm::Quit);
            return;
        }
        const bool dataFolderRepairsDue = checked.dataFolderRepairsDue;
        // The start's re-index is a repair too: while another program is changing the
        // database it is left to the next start rather than keep the user waiting.
        WriterLock lock(session.State.Writers);
        if (lock.tryAcquire(DataPath(session.State)) == WriterLock::Outcome::Held)
            ReindexStocks(session.State);
        lock.release();
        // A number outside 0..4 (a damaged startup.dat) gives the standard palette.
        if (session.State.Settings.ColourChoice != 0)
            app.setPaletteNumber(session.State.Settings.ColourChoice);
        // The first screen is whole now. It is shown before the repairs that look at every
        // price file, which the first key waits for: no command reads a price file before.
        if (dataFolderRepairsDue) {
            app.updateDateView(order);
            app.flush();
            (void)RepairDataFolderAtStart(session.State);
        }
    }
    app.updateDateView(order);
}

}  // namespace vantrel
