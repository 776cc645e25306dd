// DeleteStockCommand.
#include "maintain/delete_stock.h"

#include "db/database.h"
#include "db/io_error.h"
#include "db/record_deletion.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "dialogs/message_box.h"
#include "dialogs/pick_list.h"
#include "dialogs/wait_box.h"
#include "maintain/command_support.h"
#include "maintain/stock_list_item.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

void deleteOnce() {
    std::int64_t count = 0;
    if (!OpenIndexForList(1, count)) {
        CheckIO();
        return;
    }
    if (count < 2) {
        ShowMessage("There are no stocks on file!", "Error");
        return;
    }
    const std::int16_t k = PickFromList("Please select stock to delete", "Delete Stock",
                                        StockListHeader, StockListItem);
    if (k <= 0 || k >= count) return;
    IndexFile.seek(k);
    if (!IndexFile.read(CurrentStock)) {
        CheckIO();
        return;
    }
    IndexFile.close();
    const std::string name = trimTrailingBlanks(CurrentStock.Name);
    if (!AskYesNo("Delete the stock \"" + name + "\".  Are you sure?", "Query")) return;

    OpenWaitBox("Deleting the selected stock - please wait...", "Deleting...");
    // The index goes first: if its rewrite fails, the stock and its prices are both still
    // there. A stock that never had prices has no price file; that error is dropped.
    if (DeleteIndexRecord(k) && IsSafeTicker(CurrentStock.Ticker)) {
        platform::KeepPendingCode keep;
        (void)platform::eraseFile(PriceFileNameFor(CurrentStock.Ticker));
    }
    CloseWaitBox();
    if (CheckIO()) ShowMessage("The stock has been deleted.", "Success");
}

}  // namespace

void DeleteStockCommand() {
    deleteOnce();
    IndexFile.close();
    platform::takeIoResult();
}

}  // namespace vantrel
