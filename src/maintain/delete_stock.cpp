// DeleteStockCommand.
#include "maintain/delete_stock.h"

#include "db/database.h"
#include "db/io_error.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "maintain/stock_list_changes.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

void deleteOnce(Session& session) {
    // A stock whose ticker would name a file outside the data directory may still be deleted:
    // its index record goes, the file it names is left alone.
    const auto picked =
        pickStock(session, MarketIndexChoice::LeftOut, "Please select stock to delete",
                  "Delete Stock", "There are no stocks on file!", UnsafeTicker::Allow);
    if (!picked) return;
    const StockEntry& stock = picked->Entry;
    session.State.CurrentStock = stock;
    const std::string name = trimTrailingBlanks(stock.Name);
    if (!AskYesNo(session.App, "Delete the stock \"" + name + "\".  Are you sure?", "Query"))
        return;

    WriterLock lock(session.State.Writers);
    if (!LockForChange(session.State, lock)) return;
    OpenWaitBox(session.App, "Deleting the selected stock - please wait...", "Deleting...");
    // The stock and its prices go together, or neither does; a price file that cannot be
    // removed is reported rather than left for a later stock of the same ticker. The stock is
    // found again by its ticker: another program may have changed the list since the pick.
    const StockChangeResult deleted = DeleteStockByTicker(session.State, stock.Ticker);
    CloseWaitBox(session.App);
    lock.release();  // the change is made: other writers need not wait for the box
    if (deleted.change == StockChange::Done) {
        ShowMessage(session.App, "The stock has been deleted.", "Success");
    } else if (deleted.change == StockChange::FileError) {
        CheckIO(session.State, deleted.failure);
    } else {
        const StockChangeMessage m = MessageFor(deleted.change);
        ShowMessage(session.App, m.text, m.title);
    }
}

}  // namespace

void DeleteStockCommand(Session& session) {
    deleteOnce(session);
}

}  // namespace vantrel
