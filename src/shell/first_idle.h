// The idle hook: the one-time start-up work of the first idle pass, and what every pass does.
#pragma once

#include "db/session.h"
#include "shell/main_app.h"

namespace vantrel {

// On the first pass (the first-idle flag set): clears the flag before anything else, since
// the dialogs of the start-up work run nested loops whose idle passes come back here; then
// the start-up check, the re-index and the saved colour palette; then, the first screen shown,
// the repairs of the data folder (RepairDataFolderAtStart). Every pass: the date view.
void FirstIdle(Session& session, MainApp& app);

}  // namespace vantrel
