// AddPriceRecord and the opening of a price file for new records.
#include "db/price_addition.h"

#include "db/database.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "platform/directory.h"

namespace vantrel {

platform::IoResult OpenOrCreatePriceFile(const std::function<platform::IoResult()>& open,
                                         const std::function<platform::IoResult()>& create) {
    platform::IoResult opened = open();
    if (opened.code != platform::io::FileNotFound) return opened;
    // A missing file is no failure: it is made now. One that cannot be created either is
    // reported by that cause.
    platform::takeIoResult();
    return create();
}

PriceAddition AddPriceRecord() {
    StockPriceFile& file = State().PriceFile;
    if (platform::IoResult opened = OpenOrCreatePriceFile([&file] { return file.open(); },
                                                          [&file] { return file.rewrite(); });
        !opened) {
        if (platform::fileExists(file.name())) return PriceAddition::Unreadable;
        CheckIO(opened);
        return PriceAddition::Failed;
    }
    if (file.size() >= MaxPriceRecords) {
        (void)file.close();
        platform::takeIoResult();
        return PriceAddition::Full;
    }
    const bool inserted = InsertPriceRecord(file, State().NewPriceRecord).ok();
    (void)file.close();
    platform::takeIoResult();  // a failed insertion was reported already
    return inserted ? PriceAddition::Added : PriceAddition::Failed;
}

}  // namespace vantrel
