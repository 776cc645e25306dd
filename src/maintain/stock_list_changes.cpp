// The checks and changes of the stock list.
#include "maintain/stock_list_changes.h"

#include "db/checked_open.h"
#include "db/countries.h"
#include "db/database.h"
#include "db/number_text.h"
#include "db/picked_again.h"
#include "db/reindex.h"
#include "db/stock_addition.h"
#include "db/stock_deletion.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "maintain/add_stock.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {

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

StockChangeResult CheckIndexRoom(ProgramState& state) {
    std::int64_t count = 0;
    if (platform::IoResult counted = CountRecords(IndexFilePath(state), StockEntry::Size, count);
        !counted) {
        return StockChangeResult::failed(std::move(counted));
    }
    return count >= MaxIndexRecords ? StockChange::TooManyStocks : StockChange::Done;
}

StockChangeResult CheckNewStock(ProgramState& state, StockDialogData& data) {
    bool tickerEmpty = false;
    data.Ticker = NormaliseTicker(data.Ticker, tickerEmpty);
    const auto onFile = TickerOnFile(state, data.Ticker);
    if (!onFile) return StockChangeResult::failed(onFile.result());
    if (*onFile) return StockChange::DuplicateTicker;
    if (tickerEmpty && !data.Name.empty()) return StockChange::MissingTicker;
    if (data.Name.empty()) return StockChange::NoName;
    if (!IsSafeTicker(data.Ticker)) return StockChange::UnsafeTicker;
    return StockChange::Done;
}

StockChangeResult AddCheckedStock(ProgramState& state, const StockDialogData& data) {
    const std::optional<Ticker> ticker = Ticker::Parse(data.Ticker);
    if (!ticker) return StockChange::UnsafeTicker;
    StockAdditionResult addition = AddStockToIndex(state, data.Name, *ticker);
    switch (addition.outcome) {
        case StockAddition::Added:
            return StockChange::Done;
        case StockAddition::AlreadyOnFile:
            return StockChange::DuplicateTicker;
        case StockAddition::TooManyStocks:
            return StockChange::TooManyStocks;
        case StockAddition::Failed:
            break;
    }
    return StockChangeResult::failed(std::move(addition.failure));
}

StockChangeResult DeleteStockByTicker(ProgramState& state, const std::string& ticker) {
    const auto found = FindStock(state, ticker);
    if (!found) {
        if (!found.result()) return StockChangeResult::failed(found.result());
        return StockChange::StockGone;
    }
    if (found->Record == 0) return StockChange::StockGone;  // the market index stays
    if (platform::IoResult deleted = DeleteStockRecord(state, found->Record, found->Entry.Ticker);
        !deleted) {
        return StockChangeResult::failed(std::move(deleted));
    }
    return StockChange::Done;
}

}  // namespace vantrel
