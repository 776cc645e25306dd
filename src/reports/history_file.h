// Writing the history file: the whole text goes to a temporary file in the same folder, is
// flushed and renamed over the old file, so a write error leaves the old file (or none),
// never a half-written one under the name.
#pragma once

#include <string>
#include <vector>

#include "db/program_state.h"

namespace vantrel {

// Writes the lines, each ended by CR LF, as the whole content of `path`. False with the
// pending file code set when that failed; the file of that name is then as it was.
bool writeHistoryFile(ProgramState& state, const std::string& path,
                      const std::vector<std::string>& lines);

}  // namespace vantrel
