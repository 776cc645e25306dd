// RepairDatabaseAtStart and its two steps.
#include "db/start_repairs.h"

#include "db/database.h"
#include "db/price_order.h"
#include "db/price_record.h"
#include "db/safe_replace.h"
#include "db/stock_deletion.h"
#include "db/writer_lock.h"
#include "platform/folder_listing.h"
#include "platform/io_result.h"

namespace vantrel {

bool RepairDatabaseAtStart(ProgramState& state, CutPriceRecords check) {
    // One hold for both steps: the lock nests within the program.
    WriterLock lock;
    if (lock.tryAcquire(DataPath(state)) != WriterLock::Outcome::Held) return false;
    return RepairIndexAtStart(state) && RepairDataFolderAtStart(state, check);
}

bool RepairCutPriceFile(ProgramState& state, const std::string& path) {
    WriterLock lock;
    if (lock.tryAcquire(DataPath(state)) != WriterLock::Outcome::Held) return false;
    // A failure is met again by the reader.
    return RepairCutRecord(path, PriceRecord::Size).ok();
}

bool RepairIndexAtStart(ProgramState& state) {
    WriterLock lock;
    if (lock.tryAcquire(DataPath(state)) != WriterLock::Outcome::Held) return false;
    RepairCutIndex(state);
    return true;
}

bool RepairDataFolderAtStart(ProgramState& state, CutPriceRecords check) {
    WriterLock lock;
    if (lock.tryAcquire(DataPath(state)) != WriterLock::Outcome::Held) return false;
    // The data folder's names are read once for all three.
    const platform::FolderListing folder(DataPath(state));
    RepairCutPriceFiles(state, folder, check);
    FinishStockDeletions(state, folder);
    SortMarkedPriceFiles(state, folder);
    return true;
}

}  // namespace vantrel
