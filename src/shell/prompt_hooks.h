// Connects the database layer's messages, questions and wait box to the program's boxes.
#pragma once

#include "db/session.h"

namespace vantrel {

// The session's prompts (its I/O error messages and the database layer's questions) go to the
// message box, the yes/no box and the wait box of the session's application while one runs (to
// stderr, or answered No, when none does).
void ConnectPrompts(Session& session);

}  // namespace vantrel
