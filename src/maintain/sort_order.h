// The Sort Order command: stocks listed by name or by ticker.
#pragma once

#include <memory>

#include "db/session.h"
#include "ui/dialog.h"

namespace vantrel {

// The dialog "Sort Order" with "Stock Name" chosen for `sortOrder` 'N', else "Ticker Code".
std::unique_ptr<ui::Dialog> MakeSortOrderDialog(char sortOrder);

// Saves `order` ('N' by name, 'T' by ticker) in startup.dat, then re-indexes stock.idx in it.
// A failure is reported (CheckIO) and false; the order in use then stays.
bool ChangeSortOrder(Session& session, char order);

// "So~r~t Order": the user chooses the order; it is saved in startup.dat and stock.idx is
// re-indexed at once, also when the order did not change.
void SortOrderCommand(Session& session);

}  // namespace vantrel
