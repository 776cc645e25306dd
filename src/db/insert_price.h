// Date-ordered insertion of one new price record into a price file.
#pragma once

#include "db/program_state.h"

namespace vantrel {

// Inserts `added` into the bound and open price file `file` after the last record whose
// DateSerial is not later than its own (so after every record of an equal date), between the
// wait box "Re-indexing data files - please wait..." ("Sorting"). A record that belongs at the
// end is appended; otherwise the file is rewritten once through a temporary file renamed over
// it, so an interruption leaves the old or the new file whole. The file is left open for the
// caller to close. Errors are reported (CheckIO, also of work pending before the call); the
// answer is false when an error was reported. A damaged file (not whole records) is reported
// and not written.
bool InsertPriceRecord(StockPriceFile& file, const PriceRecord& added);

}  // namespace vantrel
