// The checks of one day's prices as typed (into the price dialog or on the command line): the
// one copy of the rules that Add Prices, Change Prices, add-price and set-price share.
#pragma once

#include <string_view>

#include "db/price_entry_texts.h"
#include "db/price_record.h"

namespace vantrel {

enum class PriceEntryVerdict {
    Accepted,
    InvalidCharacters,  // a text is no number; the failing texts are emptied
    LowAboveHigh,
    CloseOutside,  // the close lies outside low..high
    ZeroHigh,      // a high of 0: no record
};

// Blanks are removed from the high, low and volume (the close is taken as typed); an empty
// high or low is the close, an empty volume 0. The numbers go into `record`'s High, Low, Close
// (as stored, the nearest Real6) and Volume; its date is left alone.
PriceEntryVerdict CheckPriceEntry(PriceEntryTexts& texts, PriceRecord& record);

// The tests of the numbers once converted: the low not above the high, the close between them,
// a high that is not 0. Accepted, LowAboveHigh, CloseOutside or ZeroHigh.
PriceEntryVerdict CheckPriceOrder(const PriceRecord& record);

// The message of a refused entry ("" for Accepted and for ZeroHigh, which the menu passes over
// without a word).
std::string_view PriceEntryMessage(PriceEntryVerdict verdict);

}  // namespace vantrel
