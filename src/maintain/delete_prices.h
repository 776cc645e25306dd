// Deleting every price record of one date from a stock's (or the market index's) price file.
#pragma once

#include "db/session.h"

namespace vantrel {

// "Delete Stock ~P~rices": the user picks a stock (the market index first in the list) and
// one of its dates, confirms, and every record of that date leaves the price file.
void DeletePricesCommand(Session& session);

}  // namespace vantrel
