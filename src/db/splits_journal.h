// The journal of split adjustments: the text file "splits.log" in the data folder, one line
// appended whole per adjustment: the day it was made, the ticker, the split day, the ratio and
// the number of records changed ("2027-01-03 BHM 1993-06-02 2:1 2").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/program_state.h"
#include "db/split_adjustment.h"

namespace vantrel {

inline constexpr std::string_view SplitsJournalName = "splits.log";

// DataPath + "splits.log".
std::string SplitsJournalPath(ProgramState& state);

struct SplitJournalEntry {
    double doneSerial = 0;   // the day the adjustment was made
    std::string ticker;      // without its filling blanks
    double splitSerial = 0;  // the split day
    SplitRatio ratio;
    std::int64_t records = 0;
    bool operator==(const SplitJournalEntry&) const = default;
};

// The entry's line, with its line end.
std::string SplitJournalLine(const SplitJournalEntry& entry);

// Appends the entry's line (the journal is made when missing); the append's result.
[[nodiscard]] platform::IoResult AppendSplitJournal(ProgramState& state,
                                                    const SplitJournalEntry& entry);

struct SplitJournalReading {
    std::vector<SplitJournalEntry> entries;
    std::int64_t unreadable = 0;  // lines that are no entry (edited by hand, cut short)
    int code = 0;                 // the file code when the journal cannot be read; 0 otherwise
};

// Every entry of the journal at `path`, oldest first; a missing journal holds none.
SplitJournalReading ReadSplitJournal(const std::string& path);

}  // namespace vantrel
