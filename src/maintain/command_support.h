// What the maintenance commands share: running their dialogs, the stock list header, and
// opening stock.idx and price files with a check that they hold whole records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "db/writer_lock.h"
#include "ui/dialog.h"

namespace vantrel {

// The header above every stock pick list, lined up with StockListItem's lines.
inline constexpr const char* StockListHeader = "Stock Name                         Ticker";

// Runs a dialog modally on the desktop and answers its ending command (Cancel when there is
// no application to run it in).
std::uint16_t RunModalDialog(ui::Dialog& dialog);

// Binds and opens IndexFile at record `start`, creating an empty index when it cannot be
// opened. `count` is its number of records. False, with nothing created and the pending code
// set, for an index whose length is not whole records; IndexFile is then closed.
bool OpenIndexForList(std::int64_t start, std::int64_t& count);

// The number of records of `recordSize` bytes in a file; 0 for a file that does not exist.
// False with the pending code set (154) for a file whose length is not whole records.
bool CountRecords(const std::string& path, std::size_t recordSize, std::int64_t& count);
// CountRecords for a price file.
bool CountPriceRecords(const std::string& path, std::int64_t& count);

// Takes the writers' lock on the data folder for the time of a change; false after telling the
// user that another program is changing the database (nothing is to be written then).
bool LockForChange(WriterLock& lock);

// Shows the refusal of a ticker that would name a file outside the data directory.
void ShowUnsafeTicker();

// Reads index record `record` of the open IndexFile into CurrentStock and closes the index.
// False after reporting a read error, or the refusal of a ticker that would name a file
// outside the data directory.
bool ReadPickedStock(std::int64_t record);

}  // namespace vantrel
