// DeleteStockCommand.
#include "maintain/delete_stock.h"

#include "db/database.h"
#include "db/io_error.h"
#include "db/picked_again.h"
#include "db/stock_deletion.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

void deleteOnce() {
    // A stock whose ticker would name a file outside the data directory may still be deleted:
    // its index record goes, the file it names is left alone.
    const auto picked = pickStock(1, "Please select stock to delete", "Delete Stock",
                                  "There are no stocks on file!", UnsafeTicker::Allow);
    if (!picked) return;
    const StockEntry& stock = picked->Entry;
    State().CurrentStock = stock;
    const std::string name = trimTrailingBlanks(stock.Name);
    if (!AskYesNo("Delete the stock \"" + name + "\".  Are you sure?", "Query")) return;

    WriterLock lock;
    if (!LockForChange(lock)) return;
    // Another program may have changed the list while the user confirmed: the stock is found
    // again by its ticker, and when it is gone nothing is deleted.
    const std::optional<std::int64_t> record = FindStockRecord(stock.Ticker);
    if (!record || *record == 0) {
        lock.release();
        if (CheckIO()) ShowMessage(StockListChangedMessage, "Error");
        return;
    }
    OpenWaitBox("Deleting the selected stock - please wait...", "Deleting...");
    // The stock and its prices go together, or neither does; a price file that cannot be
    // removed is reported rather than left for a later stock of the same ticker.
    (void)DeleteStockRecord(*record, stock.Ticker);
    CloseWaitBox();
    lock.release();  // the change is made: other writers need not wait for the box
    if (CheckIO()) ShowMessage("The stock has been deleted.", "Success");
}

}  // namespace

void DeleteStockCommand() {
    deleteOnce();
    State().IndexFile.close();
    platform::takeIoResult();
}

}  // namespace vantrel
