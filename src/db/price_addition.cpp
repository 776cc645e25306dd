// AddPriceRecord.
#include "db/price_addition.h"

#include "db/database.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "db/open_or_create.h"
#include "platform/directory.h"

namespace vantrel {

PriceAddition AddPriceRecord(ProgramState& state) {
    StockPriceFile& file = state.PriceFile;
    if (platform::IoResult opened = OpenOrCreate(file); !opened) {
        if (platform::fileExists(file.name())) return PriceAddition::Unreadable;
        CheckIO(opened);
        return PriceAddition::Failed;
    }
    if (file.size() >= MaxPriceRecords) {
        (void)file.close();
        platform::takeIoResult();
        return PriceAddition::Full;
    }
    const bool inserted = InsertPriceRecord(file, state.NewPriceRecord).ok();
    (void)file.close();
    platform::takeIoResult();  // a failed insertion was reported already
    return inserted ? PriceAddition::Added : PriceAddition::Failed;
}

}  // namespace vantrel
