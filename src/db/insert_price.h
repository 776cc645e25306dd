// Date-ordered insertion of one new price record into a price file.
#pragma once

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

// Inserts `record` into `file`, bound and open, after the last record whose
// DateSerial is not later than its own (so after every record of an equal date), between the
// wait box "Re-indexing data files - please wait..." ("Sorting"). A record that belongs at the
// end is appended; otherwise the file is rewritten once through a temporary file renamed over
// it, so an interruption leaves the old or the new file whole. `file` is left open for the
// caller to close. Errors are reported (CheckIO, through the prompts of `state`, which also
// show the wait box); the answer is the failure reported. A damaged file (not whole records) is
// reported and not written.
[[nodiscard]] platform::IoResult InsertPriceRecord(const ProgramState& state, StockPriceFile& file,
                                                   const PriceRecord& record);

enum class WhenDayOnFile {
    Insert,  // the record goes after those of its date
    Refuse,  // nothing is written; the answer says so
};

struct PriceDayInsertion {
    platform::IoResult result;
    bool dayOnFile = false;  // refused: a record of its date is on file; nothing written
};

// InsertPriceRecord, with a record whose date is on file already refused when `rule` says so.
// The check is made on the records the insertion reads anyway (the file is in date order under
// the writers' lock), so the file is read once.
[[nodiscard]] PriceDayInsertion InsertPriceDay(const ProgramState& state, StockPriceFile& file,
                                               const PriceRecord& record, WhenDayOnFile rule);

}  // namespace vantrel
