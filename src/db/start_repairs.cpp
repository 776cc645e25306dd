// RepairDatabaseAtStart.
#include "db/start_repairs.h"

#include "db/database.h"
#include "db/price_order.h"
#include "db/stock_deletion.h"
#include "db/writer_lock.h"
#include "platform/folder_listing.h"

namespace vantrel {

void RepairDatabaseAtStart() {
    WriterLock lock;
    if (lock.tryAcquire(DataPath()) != WriterLock::Outcome::Held) return;
    // The data folder's names are read once for all three.
    const platform::FolderListing folder(DataPath());
    RepairCutRecords(folder);
    FinishStockDeletions(folder);
    SortMarkedPriceFiles(folder);
}

}  // namespace vantrel
