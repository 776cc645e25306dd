// PriceDateSource over a price-file handle.
#include "maintain/price_date_item.h"

#include <optional>

#include "db/database.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

// The list line of the next record of the open `file`; nothing at its end or when the record
// cannot be read (the failed read put in `failure`).
std::optional<std::string> nextDateLine(StockPriceFile& file, platform::IoResult& failure) {
    if (!file.isOpen() || file.eof()) {
        return std::nullopt;
    }
    PriceRecord record;
    if (platform::IoResult read = file.read(record); !read) {
        // The list ends here; the command reports the read once the list is closed, rather
        // than a shorter list passing for the whole file.
        failure = std::move(read);
        return std::nullopt;
    }
    // A record with an empty date text (a damaged file) must not end the list early.
    return record.DateText.empty() ? std::string(" ") : record.DateText;
}

}  // namespace

void PriceDateSource::findTo(std::size_t count) {
    while (!complete_ && dates_.size() < count) {
        std::optional<std::string> next = nextDateLine(file_, failure_);
        if (next)
            dates_.push_back(std::move(*next));
        else
            complete_ = true;
    }
}

}  // namespace vantrel
