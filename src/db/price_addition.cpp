// AddPriceRecord.
#include "db/price_addition.h"

#include "db/database.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "db/open_or_create.h"
#include "platform/directory.h"

namespace vantrel {

PriceAdditionResult AddPriceRecord(ProgramState& state, WhenDayOnFile rule) {
    StockPriceFile& file = state.PriceFile;
    if (platform::IoResult opened = OpenOrCreate(file); !opened) {
        if (platform::fileExists(file.name())) return {PriceAddition::Unreadable, opened};
        CheckIO(state, opened);
        return {PriceAddition::Failed, opened};
    }
    if (file.size() >= MaxPriceRecords) {
        (void)file.close();
        return {PriceAddition::Full, {}};
    }
    PriceDayInsertion done = InsertPriceDay(state, file, state.NewPriceRecord, rule);
    (void)file.close();
    if (done.dayOnFile) return {PriceAddition::DayOnFile, {}};
    if (!done.result) return {PriceAddition::Failed, std::move(done.result)};
    return {PriceAddition::Added, {}};
}

}  // namespace vantrel
