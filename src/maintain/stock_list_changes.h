// The work of the commands that change the stock list, without any dialog: the checks of a new
// stock, its addition and a stock's deletion. The menu commands and the command line both call
// these, so each rule is written once.
#pragma once

#include <string>

#include "db/program_state.h"
#include "db/stock_dialog_data.h"
#include "platform/io_result.h"

namespace vantrel {

// What became of a stock to add or delete.
enum class StockChange {
    Done,
    TooManyStocks,    // the index holds its most records already
    DuplicateTicker,  // a record (the market index's included) has the ticker
    MissingTicker,    // a name without a ticker
    NoName,           // nothing typed: nothing to add, and nothing to say
    UnsafeTicker,     // the ticker would name a file outside the data folder
    StockGone,        // the stock to delete is no longer in the index
    FileError,        // a file step failed
};

// What became of a change; for FileError, the file step that failed, which the caller reports.
struct StockChangeResult {
    StockChange change = StockChange::Done;
    platform::IoResult failure;

    StockChangeResult(StockChange made) : change(made) {}  // NOLINT: a change without a failure
    static StockChangeResult failed(platform::IoResult step) {
        StockChangeResult out(StockChange::FileError);
        out.failure = std::move(step);
        return out;
    }
};

// The message of a change that was not made, and the title of its box ("" for NoName and
// FileError, whose code the caller reports).
struct StockChangeMessage {
    std::string text;
    std::string title;
};
StockChangeMessage MessageFor(StockChange change);

// Whether stock.idx has room for one more stock: Done, TooManyStocks, or FileError for an index
// that cannot be read whole.
StockChangeResult CheckIndexRoom(ProgramState& state);

// The checks of a typed name and ticker, in the order the user meets them: the ticker is
// normalised in `data` (blanks removed, upper case, filled to six), then refused when on file,
// missing, or unsafe; a missing name adds nothing.
StockChangeResult CheckNewStock(ProgramState& state, StockDialogData& data);

// Under the writers' lock: the room and the ticker checked again (another program may have
// added stocks since), the stock appended to stock.idx and the index re-sorted
// (AddStockToIndex of db/stock_addition.h). `data` holds a checked name and normalised ticker.
StockChangeResult AddCheckedStock(ProgramState& state, const StockDialogData& data);

// Under the writers' lock: the stock with `ticker` found in stock.idx again and deleted with its
// price file. StockGone when it is no longer there.
StockChangeResult DeleteStockByTicker(ProgramState& state, const std::string& ticker);

}  // namespace vantrel
