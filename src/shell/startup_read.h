// The read of startup.dat at program start, before the menus are built.
#pragma once

#include <string>

#include "db/program_state.h"

namespace vantrel {

// The current directory, without a separator at its end (the root stays "/").
std::string CurrentDirectoryForStart();

// False when the current directory cannot be named (it was removed, or a folder above it may
// not be read): startup.dat and the default data folder are placed from it, so the program
// does not start there.
bool StartDirectoryKnown();

// The folder of the startup.dat in use: the first place of the search (startup_location.h)
// that holds one, else the current directory (where a first run writes it).
std::string SettingsDirectoryForStart(const std::string& startDir);

// Names the state's StartupFile "startup.dat" in `folder` (the current directory when empty), reads
// its one settings record and closes it. When any of this fails (missing, shorter than a record,
// unreadable) Settings is all zero except Country 28. A file longer than one record gives its first
// record; a data path whose length byte is beyond its capacity is cut to the capacity. Nothing is
// reported.
void ReadStartupSettings(ProgramState& state, const std::string& folder = "");

}  // namespace vantrel
