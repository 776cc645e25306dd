// BuySellAnalysisCommand: one piece of advice for every stock of the index, listed on the
// screen and, when asked, printed.
#pragma once

#include "db/session.h"

namespace vantrel {

// The menu command (F8).
void BuySellAnalysisCommand(Session& session);

}  // namespace vantrel
