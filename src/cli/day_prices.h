// The arguments of the commands that write one day's prices (add-price, set-price): the stock,
// the date and the day's numbers, checked by the rules of price entry.
#pragma once

#include <optional>

#include "cli/command.h"
#include "cli/database_access.h"
#include "db/price_record.h"
#include "db/session.h"

namespace vantrel::cli {

struct DayPrices {
    Database database;
    StockEntry stock;
    PriceRecord record;  // dated, in the database's date format
};

struct DayPricesReading {
    std::optional<DayPrices> prices;
    int exitCode = kExitOk;  // when there are none: the message is written
};

// TICKER DATE CLOSE [--high H] [--low L] [--volume V]: the database opened, the stock found (the
// market index is refused), the date not after today, the numbers checked.
DayPricesReading ReadDayPrices(Session& session, const Invocation& invocation, CommandIo& io);

// The options of the day's numbers.
std::vector<OptionInfo> DayPriceOptions();

}  // namespace vantrel::cli
