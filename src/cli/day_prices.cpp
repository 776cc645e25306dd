// Reading one day's prices from the command line.
#include "cli/day_prices.h"

#include "cli/command_dates.h"
#include "db/dates.h"
#include "db/price_entry_check.h"
#include "db/price_entry_texts.h"

namespace vantrel::cli {

DayPricesReading ReadDayPrices(Session& session, const Invocation& inv, CommandIo& io) {
    DayPricesReading reading;
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) {
        reading.exitCode = io.failed(opening.error);
        return reading;
    }
    TickerLookup stock = FindTicker(*opening.database, inv.operands[0], MarketIndexChoice::LeftOut);
    if (!stock.entry) {
        reading.exitCode = stock.isMarketIndex || stock.usageError ? io.usage(stock.error)
                                                                   : io.failed(stock.error);
        return reading;
    }
    const DateReading date =
        ReadCommandDate(DateOrderOf(session.State.Settings.DateFormat), inv.operands[1],
                        FutureDates::Refused, session.Clock.today());
    if (!date.date) {
        reading.exitCode = io.usage(date.error);
        return reading;
    }
    PriceEntryTexts texts{inv.value("--high").value_or(""), inv.value("--low").value_or(""),
                          inv.operands[2], inv.value("--volume").value_or("")};
    PriceRecord record;
    const CommandDate& d = *date.date;
    record.DateText =
        FormatDate(DateOrderOf(opening.database->settings.DateFormat), d.year, d.month, d.day);
    record.DateSerial = MakeDateSerial(d.year, d.month, d.day);
    const PriceEntryVerdict verdict = CheckPriceEntry(texts, record);
    switch (verdict) {
        case PriceEntryVerdict::Accepted:
            break;
        case PriceEntryVerdict::InvalidCharacters:
            reading.exitCode = io.usage(std::string(PriceEntryMessage(verdict)));
            return reading;
        case PriceEntryVerdict::ZeroHigh:
            // The menu leaves such an entry without a word; here silence would read as success.
            reading.exitCode = io.failed("A day's high of 0 is not a price - record not added");
            return reading;
        default:
            reading.exitCode = io.failed(std::string(PriceEntryMessage(verdict)));
            return reading;
    }
    reading.prices = DayPrices{std::move(*opening.database), *stock.entry, record};
    return reading;
}

std::vector<OptionInfo> DayPriceOptions() {
    return {{"--high", "H", "the day's high price"},
            {"--low", "L", "the day's low price"},
            {"--volume", "V", "the number of shares traded"}};
}

}  // namespace vantrel::cli
