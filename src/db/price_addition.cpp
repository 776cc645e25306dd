// AddPriceRecord and the opening of a price file for new records.
#include "db/price_addition.h"

#include "db/database.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "platform/directory.h"

namespace vantrel {

bool OpenOrCreatePriceFile(const std::function<platform::IoResult()>& open,
                           const std::function<platform::IoResult()>& create) {
    if (open()) return true;
    const int code = platform::takeIoResult();
    if (code != platform::io::FileNotFound) {
        platform::failIo(code);
        return false;
    }
    // A file that cannot be created either is reported by that cause.
    return static_cast<bool>(create());
}

PriceAddition AddPriceRecord(ProgramState& state) {
    StockPriceFile& file = state.PriceFile;
    if (!OpenOrCreatePriceFile([&file] { return file.open(); },
                               [&file] { return file.rewrite(); })) {
        if (platform::fileExists(file.name())) return PriceAddition::Unreadable;
        CheckIO();
        return PriceAddition::Failed;
    }
    if (file.size() >= MaxPriceRecords) {
        (void)file.close();
        platform::takeIoResult();
        return PriceAddition::Full;
    }
    const bool inserted = InsertPriceRecord(state.PriceFile, state.NewPriceRecord);
    (void)file.close();
    platform::takeIoResult();  // a failed insertion was reported already
    return inserted ? PriceAddition::Added : PriceAddition::Failed;
}

}  // namespace vantrel
