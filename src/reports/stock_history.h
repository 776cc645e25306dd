// StockHistoryCommand: one stock's or the market index's prices on the screen for a range of
// dates, in a comma-separated file, or on the printer.
#pragma once

#include "db/date_range.h"
#include "db/dates.h"
#include "db/session.h"
#include "reports/history_format.h"

namespace vantrel {

// The menu command (F7).
void StockHistoryCommand(Session& session);

// The bounds of the screen list from the dialog's texts: a text that is a full, valid date
// not after `today` gives that date in the ten-character form; any other text an empty bound.
HistoryRange historyRangeOf(const DateRange& range, DateOrder order,
                            const platform::CalendarDate& today);

}  // namespace vantrel
