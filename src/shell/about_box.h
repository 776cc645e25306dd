// The About box.
#pragma once

#include "db/session.h"

namespace vantrel {

// "~A~bout": the program's name, version and the credit of the chart fonts.
void AboutCommand(Session& session);

}  // namespace vantrel
