// RepairDatabaseAtStart.
#include "db/start_repairs.h"

#include "db/database.h"
#include "db/price_order.h"
#include "db/stock_deletion.h"
#include "db/writer_lock.h"

namespace vantrel {

bool RepairDatabaseAtStart() {
    WriterLock lock;
    if (lock.tryAcquire(DataPath()) != WriterLock::Outcome::Held) return false;
    RepairCutRecords();
    FinishStockDeletions();
    SortMarkedPriceFiles();
    return true;
}

}  // namespace vantrel
