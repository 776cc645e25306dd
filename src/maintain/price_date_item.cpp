// PriceDateItem over the shared price-file handle.
#include "maintain/price_date_item.h"

#include "db/database.h"
#include "platform/io_result.h"

namespace vantrel {

std::string PriceDateItem(std::int16_t line) {
    if (!State().PriceFile.isOpen() || line > State().PriceFile.size() || State().PriceFile.eof()) {
        platform::takeIoResult();
        return "";
    }
    PriceRecord record;
    if (!State().PriceFile.read(record)) {
        platform::takeIoResult();
        return "";
    }
    // A record with an empty date text (a damaged file) must not end the list early.
    return record.DateText.empty() ? std::string(" ") : record.DateText;
}

}  // namespace vantrel
