// Deleting a stock: its price file and its entry in stock.idx.
#pragma once

#include "db/session.h"

namespace vantrel {

// "~D~elete Stock": the user picks a stock and confirms; the stock's entry leaves stock.idx
// (the others keep their order) and its price file is erased.
void DeleteStockCommand(Session& session);

}  // namespace vantrel
