// Adding one day's prices of a stock, in date order.
#pragma once

#include "db/price_record.h"  // MaxPriceRecords
#include "db/session.h"

namespace vantrel {

// "Add ~N~ew stock prices": the user picks a stock, types the trading date and the day's
// high, low, close and volume; the checked record goes into the stock's price file at its
// date's place.
void AddPricesCommand(Session& session);

}  // namespace vantrel
