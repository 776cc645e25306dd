// The checks and changes of the stock list.
#include "maintain/stock_list_changes.h"

#include "db/checked_open.h"
#include "db/countries.h"
#include "db/database.h"
#include "db/picked_again.h"
#include "db/reindex.h"
#include "db/stock_deletion.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "maintain/add_stock.h"
#include "maintain/number_text.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

constexpr std::size_t kTickerLength = StockEntry::TickerCapacity;

// Appends the entry. An index that is missing or empty first gets the market-index entry, so
// a stock never takes record 0. An index that can be neither opened nor created leaves the
// code of the creation pending: the steps after it would only replace the cause with "file
// not open".
void appendEntry(const StockEntry& entry) {
    BindIndexFile();
    StockIndexFile& index = State().IndexFile;
    if (!index.open()) {
        // Only a missing index is made anew: one that is there but cannot be opened keeps its
        // entries, and the cause is reported.
        const int code = platform::takeIoResult();
        platform::failIo(code);
        if (code != platform::io::FileNotFound) return;
        platform::takeIoResult();
        if (!index.rewrite()) return;
    }
    // A failed step leaves its code pending for the caller's check; the later steps are not tried.
    const bool indexed =
        index.size() > 0 || index.write(StockEntry::padded(
                                MarketIndexName(State().Settings.Country), MarketIndexTicker));
    State().CurrentStock = entry;
    if (indexed && index.seek(index.size()) && index.write(State().CurrentStock)) {
        (void)index.sync();  // the new stock survives a power cut after its success message
    }
    (void)index.close();
}

// True when any record of stock.idx has this ticker; a missing index holds none, one that
// cannot be read leaves its code pending.
bool tickerOnFile(const std::string& ticker) {
    if (!platform::fileExists(IndexFilePath())) return false;
    return FindStock(ticker).has_value();
}

}  // namespace

StockChangeMessage MessageFor(StockChange change) {
    switch (change) {
        case StockChange::TooManyStocks:
            return {"There are too many stocks on file - no more may be added...", "Reached Limit"};
        case StockChange::DuplicateTicker:
            return {"A stock with that ticker symbol already exists!", "Error"};
        case StockChange::MissingTicker:
            return {"Each stock must have a ticker code - please re-enter...",
                    "Missing ticker code"};
        case StockChange::UnsafeTicker:
            return {std::string(UnsafeTickerMessage), "Error"};
        case StockChange::StockGone:
            return {StockListChangedMessage, "Error"};
        case StockChange::Done:
        case StockChange::NoName:
        case StockChange::FileError:
            break;
    }
    return {};
}

StockChange CheckIndexRoom() {
    std::int64_t count = 0;
    if (!CountRecords(IndexFilePath(), StockEntry::Size, count)) return StockChange::FileError;
    return count >= MaxIndexRecords ? StockChange::TooManyStocks : StockChange::Done;
}

StockChange CheckNewStock(StockDialogData& data) {
    bool tickerEmpty = false;
    data.Ticker = NormaliseTicker(data.Ticker, tickerEmpty);
    if (tickerOnFile(data.Ticker)) return StockChange::DuplicateTicker;
    if (platform::pendingIoResult() != 0) return StockChange::FileError;
    if (tickerEmpty && !data.Name.empty()) return StockChange::MissingTicker;
    if (data.Name.empty()) return StockChange::NoName;
    if (!IsSafeTicker(data.Ticker)) return StockChange::UnsafeTicker;
    return StockChange::Done;
}

StockChange AddStockToIndex(const StockDialogData& data) {
    if (const StockChange room = CheckIndexRoom(); room != StockChange::Done) return room;
    if (tickerOnFile(data.Ticker)) return StockChange::DuplicateTicker;
    if (platform::pendingIoResult() != 0) return StockChange::FileError;
    appendEntry(StockEntry::padded(data.Name, data.Ticker));
    if (platform::pendingIoResult() != 0) return StockChange::FileError;
    ReindexStocks();
    return StockChange::Done;
}

StockChange DeleteStockByTicker(const std::string& ticker) {
    const auto found = FindStock(ticker);
    if (!found) {
        return platform::pendingIoResult() != 0 ? StockChange::FileError : StockChange::StockGone;
    }
    if (found->Record == 0) return StockChange::StockGone;  // the market index stays
    return DeleteStockRecord(found->Record, found->Entry.Ticker) ? StockChange::Done
                                                                 : StockChange::FileError;
}

}  // namespace vantrel
