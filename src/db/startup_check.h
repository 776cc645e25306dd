// The start-up check of the first idle pass: reload the settings and find stock.idx (giving
// "OLD.IDX" its name back after an interrupted re-index), or on a first run set the program
// up with a new database and the sample stocks.
#pragma once

#include <string>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

enum class StartupOutcome {
    Ready,      // the settings and stock.idx are usable
    Terminate,  // the user declined, or the index cannot be found: the program must end
};

// The check itself, with every repair of the start (RepairDatabaseAtStart); its messages and
// questions go through the prompts of `state` (state.UserPrompts, prompts.h).
StartupOutcome RunStartupCheck(ProgramState& state);

// The check with only the repairs that the re-index of stock.idx needs (RepairIndexAtStart):
// those of the data folder (RepairDataFolderAtStart) are left to the caller, which makes them
// once the first screen is drawn.
struct StartupCheckResult {
    StartupOutcome outcome = StartupOutcome::Ready;
    bool dataFolderRepairsDue = false;  // the database was there already
    StartupCheckResult(StartupOutcome o, bool due = false)
        : outcome(o), dataFolderRepairsDue(due) {}
};
StartupCheckResult RunStartupCheckBeforeFirstScreen(ProgramState& state);

// The folder of the startup.dat in use: SettingsDir, else StartDir.
std::string SettingsFolder(ProgramState& state);
// The first run's closing text: where startup.dat is, and how to use the database from any
// folder (carriage returns between the lines).
std::string SettingsPlaceText(ProgramState& state);

// The data directory offered by the settings dialog: the current directory followed by the
// separator and "DATA" (only "DATA" after a root directory), cut to 90 characters.
std::string DefaultDataPath();

// Erases the price file of every entry of `dataDir`'s stock.idx (the market index's
// included), then that stock.idx; other files stay. A ticker that would name a file outside the
// directory is skipped; a price file already missing is no failure. The failure's result when
// the old index cannot be read whole or a file of it cannot be removed: the old
// database is then not (wholly) gone, and a new one written over it would inherit its prices.
// `dataDir` ends with a separator.
[[nodiscard]] platform::IoResult RemovePreviousDatabase(const std::string& dataDir);

}  // namespace vantrel
