// Deleting a stock whole: its price file is renamed aside (to a name that marks it deleted)
// before the index is rewritten without it, and removed after; a deletion that a crash cut
// short is finished or undone at the next start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {
namespace platform {
class FolderListing;
}

// What a price file set aside for deletion is called: its own name followed by this.
inline constexpr std::string_view DeletedMark = ".deleted";

// DataPath + the ticker's price file name + ".deleted" ("BHM   " -> "BHM.pce.deleted").
std::string DeletedPriceFileNameFor(ProgramState& state, std::string_view ticker);

// Removes index record `record`, whose ticker is `ticker`, and the stock's price file. The
// failing step's result when it could not be done: before the index is
// rewritten nothing has changed (the price file is back under its name); a price file that cannot
// be removed after it is reported that way too, the stock being gone from the index by then. A
// ticker that would name a file outside the data directory leaves that file alone.
[[nodiscard]] platform::IoResult DeleteStockRecord(ProgramState& state, std::int64_t record,
                                                   const std::string& ticker);

// At start: every price file set aside by a deletion is removed when the index no longer
// names its ticker, or given its name back when the index still does (the deletion did not
// happen); a link set aside is not given the name back, and a message says so. Errors are
// dropped: an aside file left here is dealt with at the next start.
void FinishStockDeletions(ProgramState& state);
// The same with the data folder's names read once already (`folder`, which must list
// DataPath(state)).
void FinishStockDeletions(ProgramState& state, const platform::FolderListing& folder);

// At start: a working copy left by a crash ("X.$$$", and "temp.$$$" of earlier versions) is
// removed (in the data folder, beside startup.dat, and beside the file a linked index or price
// file names), and a record cut short at the end of stock.idx, or of a price file the index
// names, is taken back. Errors are dropped; the commands meet them again. Only under the writers'
// lock (RepairDatabaseAtStart).
void RepairCutRecords(ProgramState& state);
void RepairCutRecords(ProgramState& state, const platform::FolderListing& folder);
// RepairCutRecords in its two parts: the working copies beside startup.dat and stock.idx and a
// record cut short at the end of stock.idx; then every working copy in the data folder and a
// record cut short at the end of a price file (`folder` lists DataPath(state)).
void RepairCutIndex(ProgramState& state);
// Which price files the start looks at for a record cut short.
enum class CutPriceRecords {
    CheckedAtStart,  // every one the index names
    // Only those the folder's listing does not show as plain files (links, and names of a kind
    // it does not tell): a command that reads few records of many files repairs each plain
    // file it reads, before it reads it (RepairCutPriceFile), and so the start spares a status
    // call a file.
    CheckedByTheReader,
};
void RepairCutPriceFiles(ProgramState& state, const platform::FolderListing& folder,
                         CutPriceRecords check = CutPriceRecords::CheckedAtStart);

}  // namespace vantrel
