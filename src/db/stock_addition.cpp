// TickerOnFile, AppendStockEntry and AddStockToIndex.
#include "db/stock_addition.h"

#include "db/checked_open.h"
#include "db/countries.h"
#include "db/database.h"
#include "db/open_or_create.h"
#include "db/program_state.h"
#include "db/reindex.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "platform/io_result.h"

namespace vantrel {

// A ticker field stored shorter than six characters (an index not written here) is compared
// filled with blanks, as it names the same price file.
platform::Lookup<bool> TickerOnFile(ProgramState& state, const std::string& ticker) {
    BindIndexFile(state);
    StockIndexFile& index = state.IndexFile;
    if (!index.open()) {
        return false;
    }
    StockEntry entry;
    bool found = false;
    platform::IoResult read = platform::ioSucceeded(index.name());
    while (!found && !index.eof() && (read = index.read(entry))) {
        found = padBlanks(entry.Ticker, StockEntry::TickerCapacity) == ticker;
    }
    index.close();
    if (!read) return platform::Lookup<bool>::failed(std::move(read));
    return found;
}

// An index that can be neither opened nor created answers the creation's failure: the steps
// after it would only replace the cause with "file not open".
platform::IoResult AppendStockEntry(ProgramState& state, const StockEntry& entry) {
    BindIndexFile(state);
    StockIndexFile& index = state.IndexFile;
    platform::IoResult step = OpenOrCreate(index);
    if (!step) return step;
    // The first failed step is the answer; the later steps are not tried.
    if (index.size() == 0) {
        step = index.write(
            StockEntry::padded(MarketIndexName(state.Settings.Country), MarketIndexTicker));
    }
    state.CurrentStock = entry;
    if (step) step = index.seek(index.size());
    if (step) step = index.write(state.CurrentStock);
    if (step) step = index.sync();  // the new stock survives a power cut after its success message
    (void)index.close();            // clean-up: the steps before tell what was done
    return step;
}

StockAdditionResult AddStockToIndex(ProgramState& state, const std::string& name,
                                    const Ticker& ticker) {
    std::int64_t count = 0;
    if (platform::IoResult counted = CountRecords(IndexFilePath(state), StockEntry::Size, count);
        !counted) {
        return {StockAddition::Failed, std::move(counted)};
    }
    if (count >= MaxIndexRecords) return {StockAddition::TooManyStocks, {}};
    const auto onFile = TickerOnFile(state, ticker.padded());
    if (!onFile) return {StockAddition::Failed, onFile.result()};
    if (*onFile) return {StockAddition::AlreadyOnFile, {}};
    if (platform::IoResult appended =
            AppendStockEntry(state, StockEntry::padded(name, ticker.text()));
        !appended) {
        return {StockAddition::Failed, std::move(appended)};
    }
    // The stock is on file either way: a re-index that fails has shown its cause, and the index
    // is sorted again at the next start.
    ReindexStocks(state);
    return {StockAddition::Added, {}};
}

}  // namespace vantrel
