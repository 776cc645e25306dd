// DeletePricesCommand.
#include "maintain/delete_prices.h"

#include "db/checked_open.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/picked_again.h"
#include "db/price_order.h"
#include "db/price_record.h"
#include "db/record_deletion.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"
#include "dialogs/long_list.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "maintain/price_date_item.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

void deleteOnce(Session& session) {
    // The market index is offered too; an empty index has not even that to have prices.
    const auto picked =
        pickStock(session, MarketIndexChoice::Offered, "Enter stock to delete prices for",
                  "Delete Stock Prices", "There are no prices to delete!");
    if (!picked) return;
    session.State.CurrentStock = picked->Entry;  // the price file is bound after it
    BindPriceFile(session.State);
    const std::string path = session.State.PriceFile.name();
    SortIfMarked(session.State.Writers, path);  // the dates list shows the file in its order
    std::int64_t records = 0;
    if (platform::IoResult counted = CountPriceRecords(path, records); !counted) {
        CheckIO(session.State, counted);  // a damaged file is reported and left alone
        return;
    }
    if (records == 0) {
        ShowMessage(session.App, "There are no prices to delete!", "Error");
        return;
    }
    if (!CheckIO(session.State, session.State.PriceFile.open()))
        return;  // the file is there with prices: the cause is named
    // Read as the lines come into view: imports may make a file longer than a pick list holds.
    PriceDateSource dates(session.State.PriceFile);
    const std::int32_t answer =
        PickFromLongList(session.App, "Enter date of prices to delete", "Delete Stock Prices",
                         "Dates", dates, static_cast<int>(PriceRecord::DateTextCapacity));
    if (!dates.failure()) {
        // A read error while the list filled: what it showed was not the whole file.
        session.State.PriceFile.close();
        CheckIO(session.State, dates.failure());
        return;
    }
    if (answer <= 0 || answer > session.State.PriceFile.size()) return;
    PriceRecord chosen;
    platform::IoResult read = session.State.PriceFile.seek(answer - 1);
    if (read) read = session.State.PriceFile.read(chosen);
    session.State.PriceFile.close();
    if (!CheckIO(session.State, read)) return;
    if (!AskYesNo(session.App, "Delete the prices on " + chosen.DateText + ".  Are you sure?",
                  "Query")) {
        return;
    }
    WriterLock lock(session.State.Writers);
    if (!LockForChange(session.State, lock)) return;
    // The stock and the date as the files hold them now: another program may have deleted
    // either while the user chose.
    const auto stock = FindStockRecord(session.State, picked->Entry.Ticker);
    const auto day = stock ? PriceFileHoldsDate(path, chosen.DateText)
                           : platform::Lookup<bool>::failed(stock.result());
    if (!day || !*day) {
        lock.release();
        if (CheckIO(session.State, day.result()))
            ShowMessage(session.App, StockListChangedMessage, "Error");
        return;
    }
    OpenWaitBox(session.App, "Deleting the price details - please wait...", "Deleting...");
    const platform::IoResult deleted = DeletePricesOfDate(path, chosen.DateText);
    CloseWaitBox(session.App);
    lock.release();  // the change is made: other writers need not wait for the box
    if (CheckIO(session.State, deleted))
        ShowMessage(session.App, "The stock price has been deleted.", "Success");
}

}  // namespace

void DeletePricesCommand(Session& session) {
    deleteOnce(session);
}

}  // namespace vantrel
