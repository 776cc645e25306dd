// "~C~hange Prices": one day's prices of a stock corrected in place.
#pragma once

#include <string>

#include "db/price_entry_texts.h"
#include "db/price_record.h"
#include "db/session.h"

namespace vantrel {

// The texts the price dialog is filled with for a record: each price in at most the eight
// characters of its field (the fewest decimals that keep its value to three places), the
// volume in full.
PriceEntryTexts PriceEntryTextsOf(const PriceRecord& record);

// The user picks a stock (the market index too) and a date from its dates, corrects the day's
// values in the price dialog, and the record is replaced in its place.
void ChangePricesCommand(Session& session);

}  // namespace vantrel
