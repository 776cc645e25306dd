// The common start of `vantrel history` and `vantrel chart`.
#include "cli/stock_prices.h"

#include <string>

#include "db/database.h"

namespace vantrel::cli {

StockPricesReading ReadStockPrices(Session& session, const Invocation& invocation, CommandIo& io,
                                   std::string_view tickerText,
                                   const std::function<std::string(const StockEntry&)>& noPrices,
                                   RecordsWanted wanted) {
    auto fail = [](int code) { return StockPricesReading{std::nullopt, code}; };
    // The records left to the caller are read from one file, whose extent is read here first:
    // that file is repaired here, and the start need not look at every price file.
    DatabaseOpening opening = OpenDatabase(session, wanted == RecordsWanted::LeftToCaller
                                                        ? CutPriceRecords::CheckedByTheReader
                                                        : CutPriceRecords::CheckedAtStart);
    if (!opening.database) return fail(io.failed(opening.error));
    TickerLookup stock = FindTicker(*opening.database, tickerText, MarketIndexChoice::Offered);
    if (!stock.entry)
        return fail(stock.usageError ? io.usage(stock.error) : io.failed(stock.error));
    DateSpanReading dates = ReadDateSpan(invocation, DateOrderOf(session.State.Settings.DateFormat),
                                         session.Clock.today());
    if (!dates.span) return fail(io.usage(dates.error));

    const std::string path = PriceFileNameIn(opening.database->dataDir, stock.entry->Ticker);
    PriceReading read;
    if (wanted == RecordsWanted::All) {
        read = ReadPriceFile(path);
    } else {
        PriceExtent extent = ReadPriceExtent(path, PriceFileOrder::Sorted);
        if (extent.cutShort && RepairCutPriceFile(session.State, path))
            extent = ReadPriceExtent(path, PriceFileOrder::Sorted);
        read.error = extent.error;
        if (extent.records == 0 && read.error.empty())
            return fail(io.failed(noPrices(*stock.entry)));
    }
    if (!read.error.empty()) return fail(io.failed(read.error));
    if (wanted == RecordsWanted::All && read.records.empty())
        return fail(io.failed(noPrices(*stock.entry)));
    return StockPricesReading{StockPrices{std::move(*opening.database), *stock.entry, *dates.span,
                                          std::move(read.records)},
                              kExitOk};
}

}  // namespace vantrel::cli
