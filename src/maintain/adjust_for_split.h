// "Adjust for ~S~plit": a stock's prices before a split day put into the shares of after it.
#pragma once

#include "db/session.h"

namespace vantrel {

// The user picks a stock, types the split day and the ratio (NEW:OLD shares), sees how many
// records change and the last close before and after, and confirms; the price file is then
// replaced whole and the adjustment journaled in splits.log.
void AdjustForSplitCommand(Session& session);

}  // namespace vantrel
