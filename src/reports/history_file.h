// Writing the history file: the whole text goes to a temporary file in the same folder, is
// flushed and renamed over the old file, so a write error leaves the old file (or none),
// never a half-written one under the name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

// Writes the lines, each ended by CR LF, as the whole content of `path`: the writing's result,
// or nothing when the writers' lock it needs was not had (the user has been told why). On
// failure the file of that name is as it was.
[[nodiscard]] std::optional<platform::IoResult> writeHistoryFile(
    ProgramState& state, const std::string& path, const std::vector<std::string>& lines);

}  // namespace vantrel
