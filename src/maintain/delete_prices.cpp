// DeletePricesCommand.
#include "maintain/delete_prices.h"

#include "db/database.h"
#include "db/io_error.h"
#include "db/price_record.h"
#include "db/record_deletion.h"
#include "db/ticker_rules.h"
#include "dialogs/message_box.h"
#include "dialogs/pick_list.h"
#include "dialogs/wait_box.h"
#include "maintain/command_support.h"
#include "maintain/price_date_item.h"
#include "maintain/stock_list_item.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

// Picks the stock into CurrentStock, the market index included.
bool pickStock() {
    std::int64_t count = 0;
    if (!OpenIndexForList(0, count)) {
        CheckIO();
        return false;
    }
    if (count < 1) {
        // Not even the market index: nothing can have prices.
        ShowMessage("There are no prices to delete!", "Error");
        return false;
    }
    const std::int16_t answer = PickFromList("Enter stock to delete prices for",
                                             "Delete Stock Prices", StockListHeader, StockListItem);
    if (answer <= 0 || answer > count) return false;
    return ReadPickedStock(answer - 1);
}

void deleteOnce() {
    if (!pickStock()) return;
    BindPriceFile();
    const std::string path = PriceFile.name();
    std::int64_t records = 0;
    if (!CountPriceRecords(path, records)) {
        CheckIO();  // a damaged file is reported and left alone
        return;
    }
    if (records == 0 || !PriceFile.open()) {
        ShowMessage("There are no prices to delete!", "Error");
        return;
    }
    const std::int16_t answer = PickFromList("Enter date of prices to delete",
                                             "Delete Stock Prices", "Dates", PriceDateItem);
    if (answer <= 0 || answer > PriceFile.size()) return;
    PriceFile.seek(answer - 1);
    PriceRecord chosen;
    const bool read = PriceFile.read(chosen);
    PriceFile.close();
    if (!read) {
        CheckIO();
        return;
    }
    if (!AskYesNo("Delete the prices on " + chosen.DateText + ".  Are you sure?", "Query")) {
        return;
    }
    WriterLock lock;
    if (!LockForChange(lock)) return;
    OpenWaitBox("Deleting the price details - please wait...", "Deleting...");
    DeletePricesOfDate(path, chosen.DateText);
    CloseWaitBox();
    if (CheckIO()) ShowMessage("The stock price has been deleted.", "Success");
}

}  // namespace

void DeletePricesCommand() {
    deleteOnce();
    IndexFile.close();
    PriceFile.close();
    platform::takeIoResult();
}

}  // namespace vantrel
