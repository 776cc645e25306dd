// The check of a whole database without changing it: the settings, the index, every price file
// and what else lies in the data folder, each finding named by its file (and record).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/program_state.h"

namespace vantrel {

struct CheckFinding {
    std::string file;                    // "startup.dat", "stock.idx", "BHM.pce", ...
    std::optional<std::int64_t> record;  // counted from 1; nothing for the whole file
    std::string problem;                 // one line
    bool repairable = false;             // RepairDatabase mends it
    bool operator==(const CheckFinding&) const = default;
};

struct DatabaseCheck {
    std::vector<CheckFinding> findings;
    std::int64_t files = 0;    // the files read
    std::int64_t records = 0;  // the records read
    bool sound() const { return findings.empty(); }
};

// Reads the startup.dat in use (StartupFilePath: in SettingsDir, else StartDir) and, when it names
// a data folder, stock.idx, every price file the index names and the other files of the folder.
// Nothing is written, and no file is repaired on the way. The settings' DataPath becomes the
// program's (Settings.DataPath) for the files that are read.
DatabaseCheck CheckDatabase(ProgramState& state);

// Under the writers' lock: what the start repairs, and nothing else: a record cut short at the
// end of the index or of a price file taken back, working copies left by a crash removed, a
// deletion or a sort that a crash cut short finished, a price file out of date order sorted
// (records of one day keeping their order), an index whose re-sort was cut short given its
// name back, and the index put in its sort order. A mend that fails is left undone, for the
// check that follows to find.
void RepairDatabase(ProgramState& state);

}  // namespace vantrel
