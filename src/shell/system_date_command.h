// The "System Date" command.
#pragma once

#include "db/session.h"

namespace vantrel {

// "S~y~stem Date": asks for the date the program takes as today for the rest of the run.
void SystemDateCommand(Session& session);

}  // namespace vantrel
