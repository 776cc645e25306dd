// RepairDatabaseAtStart and its two steps.
#include "db/start_repairs.h"

#include "db/database.h"
#include "db/price_order.h"
#include "db/stock_deletion.h"
#include "db/writer_lock.h"
#include "platform/folder_listing.h"

namespace vantrel {

bool RepairDatabaseAtStart() {
    // One hold for both steps: the lock nests within the program.
    WriterLock lock;
    if (lock.tryAcquire(DataPath()) != WriterLock::Outcome::Held) return false;
    return RepairIndexAtStart() && RepairDataFolderAtStart();
}

bool RepairIndexAtStart() {
    WriterLock lock;
    if (lock.tryAcquire(DataPath()) != WriterLock::Outcome::Held) return false;
    RepairCutIndex();
    return true;
}

bool RepairDataFolderAtStart() {
    WriterLock lock;
    if (lock.tryAcquire(DataPath()) != WriterLock::Outcome::Held) return false;
    // The data folder's names are read once for all three.
    const platform::FolderListing folder(DataPath());
    RepairCutPriceFiles(folder);
    FinishStockDeletions(folder);
    SortMarkedPriceFiles(folder);
    return true;
}

}  // namespace vantrel
