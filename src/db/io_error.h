// Reporting of file errors: the message of each error code, the check that commands make after
// their file work.
#pragma once

#include <functional>
#include <string>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

// The description of a code ("File Not Found"); "Unknown Cause." for a code the table lacks.
std::string IOErrorDescription(int code);
// "*** I/O Error #" + code + " : " + description; "" for codes below 1 or above 255.
std::string IOErrorText(int code);

// Shows the text of the code, titled "Error", through the message hook of the run's prompts
// (state.UserPrompts); nothing for codes below 1 or above 255.
void ShowIOError(const ProgramState& state, int code);
// Reports what one operation of a command did: true for a success; for a failure its own code is
// shown (ShowIOError) and false answered. A failure is shown only where a command reports it:
// the result reaches this check as a value, never through shared state.
bool CheckIO(const ProgramState& state, const platform::IoResult& result);

}  // namespace vantrel
