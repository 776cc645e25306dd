// TickerOnFile, AppendStockEntry and AddStockToIndex.
#include "db/stock_addition.h"

#include "db/checked_open.h"
#include "db/countries.h"
#include "db/database.h"
#include "db/program_state.h"
#include "db/reindex.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "platform/io_result.h"

namespace vantrel {

// A ticker field stored shorter than six characters (an index not written here) is compared
// filled with blanks, as it names the same price file.
bool TickerOnFile(ProgramState& state, const std::string& ticker) {
    BindIndexFile(state);
    StockIndexFile& index = state.IndexFile;
    if (!index.open()) {
        platform::takeIoResult();  // a missing index holds no ticker
        return false;
    }
    StockEntry entry;
    bool found = false;
    while (!found && !index.eof() && index.read(entry)) {
        found = padBlanks(entry.Ticker, StockEntry::TickerCapacity) == ticker;
    }
    index.close();
    return found;
}

// An index that can be neither opened nor created leaves the code of the creation pending: the
// steps after it would only replace the cause with "file not open".
void AppendStockEntry(ProgramState& state, const StockEntry& entry) {
    BindIndexFile(state);
    StockIndexFile& index = state.IndexFile;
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
        index.size() > 0 ||
        index.write(StockEntry::padded(MarketIndexName(state.Settings.Country), MarketIndexTicker));
    state.CurrentStock = entry;
    if (indexed && index.seek(index.size()) && index.write(state.CurrentStock)) {
        (void)index.sync();  // the new stock survives a power cut after its success message
    }
    (void)index.close();
}

StockAddition AddStockToIndex(ProgramState& state, const std::string& name,
                              const std::string& ticker) {
    std::int64_t count = 0;
    if (!CountRecords(IndexFilePath(state), StockEntry::Size, count)) return StockAddition::Failed;
    if (count >= MaxIndexRecords) return StockAddition::TooManyStocks;
    if (TickerOnFile(state, ticker)) return StockAddition::AlreadyOnFile;
    if (!IsSafeTicker(ticker)) return StockAddition::UnsafeTicker;
    AppendStockEntry(state, StockEntry::padded(name, ticker));
    if (platform::pendingIoResult() != 0) return StockAddition::Failed;
    ReindexStocks(state);
    return platform::pendingIoResult() != 0 ? StockAddition::Failed : StockAddition::Added;
}

}  // namespace vantrel
