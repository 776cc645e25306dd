// AddPricesCommand.
#include "maintain/add_prices.h"

#include "db/checked_open.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/insert_price.h"
#include "db/io_error.h"
#include "db/number_text.h"
#include "db/picked_again.h"
#include "db/real6.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"
#include "dialogs/input_box.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "maintain/price_entry_dialog.h"
#include "platform/clock.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

enum class Outcome { Done, StartOver };

// Asks for the trading date until a valid one not after today is typed; false when the
// limit is reached, the file is damaged, or the user gave no date.
bool askDate(std::uint16_t& y, std::uint16_t& m, std::uint16_t& d) {
    for (;;) {
        std::int64_t count = 0;
        if (!CountPriceRecords(PriceFileNameFor(State().CurrentStock.Ticker), count)) {
            CheckIO();
            return false;
        }
        if (count >= MaxPriceRecords) {
            ShowMessage("There are too many prices on file - no more may be added...",
                        "Reached Limit");
            return false;
        }
        const platform::CalendarDate today = platform::today();
        std::string answer = InputBox(
            "Please enter trading date", FormatDate(today.year, today.month, today.day),
            "Add New Stock Prices",
            State().Settings.DateFormat == 1 ? "Format: MM-DD-YYYY" : "Format: DD-MM-YYYY");
        if (answer.empty()) return false;
        if (ParsePastDate(answer, y, m, d)) return true;
    }
}

// Converts one text of the dialog into a Real6 value; a text that fails is emptied.
bool convertPrice(std::string& text, double& value) {
    if (ConvertReal(text, value)) {
        value = roundToReal6(value);
        return true;
    }
    text.clear();
    return false;
}

Outcome addOnce() {
    const auto picked = pickStock(1, "Enter stock to add prices for", "Add Stock Prices",
                                  "There are no stocks to add prices to!");
    if (!picked) return Outcome::Done;
    State().CurrentStock = picked->Entry;  // the price file is bound after it
    std::uint16_t y = 0, m = 0, d = 0;
    if (!askDate(y, m, d)) return Outcome::Done;
    const std::string dateText = FormatDate(y, m, d);

    PriceEntryTexts& t = State().PriceEntryData;
    t.VolumeText.clear();
    if (!PriceEntryDialog(t)) return Outcome::Done;

    State().NewPriceRecord = PriceRecord{};
    State().NewPriceRecord.DateText = dateText;
    State().NewPriceRecord.DateSerial = MakeDateSerial(y, m, d);

    t.HighText = RemoveBlanks(t.HighText);
    t.LowText = RemoveBlanks(t.LowText);
    t.VolumeText = RemoveBlanks(t.VolumeText);
    if (t.HighText.empty()) t.HighText = t.CloseText;
    if (t.LowText.empty()) t.LowText = t.CloseText;
    if (t.VolumeText.empty())
        t.VolumeText.assign(1, '0');  // not = "0": GCC 12 -Wrestrict false alarm

    bool ok = convertPrice(t.HighText, State().NewPriceRecord.High);
    ok = convertPrice(t.LowText, State().NewPriceRecord.Low) && ok;
    ok = convertPrice(t.CloseText, State().NewPriceRecord.Close) && ok;
    if (!ConvertLong(t.VolumeText, State().NewPriceRecord.Volume)) {
        t.VolumeText.clear();
        ok = false;
    }
    if (!ok) {
        ShowMessage("Invalid characters entered - record not added", "Error");
        return Outcome::Done;
    }
    const PriceRecord& p = State().NewPriceRecord;
    if (p.Low > p.High) {
        ShowMessage("Low price cannot exceed High price", "Error");
        return Outcome::StartOver;
    }
    if (p.Close > p.High || p.Close < p.Low) {
        ShowMessage("Closing price must be between the High and Low prices", "Error");
        return Outcome::StartOver;
    }
    if (p.High == 0) return Outcome::Done;

    WriterLock lock;
    if (!LockForChange(lock)) return Outcome::Done;
    // A stock that another program deleted while the user typed gets no price file again.
    if (!FindStockRecord(State().CurrentStock.Ticker)) {
        lock.release();
        if (!CheckIO()) return Outcome::Done;  // the index could not be read: said so
        ShowMessage(StockListChangedMessage, "Error");
        return Outcome::Done;
    }
    BindPriceFile();
    if (!State().PriceFile.open()) {
        // Only a missing file is created: one that is there but cannot be opened keeps its
        // records, and the cause is reported. A file that cannot be created either is reported
        // by that cause, not by the "file not open" of the insertion's first step.
        const int code = platform::takeIoResult();
        if (code != platform::io::FileNotFound) {
            platform::failIo(code);
            CheckIO();
            return Outcome::Done;
        }
        if (!State().PriceFile.rewrite()) {
            CheckIO();
            return Outcome::Done;
        }
    }
    const bool inserted = InsertPriceRecord();
    State().PriceFile.close();
    lock.release();  // the change is made: other writers need not wait for the box
    if (inserted) ShowMessage("The new stock prices have been added.", "Successful");
    return Outcome::Done;
}

}  // namespace

void AddPricesCommand() {
    while (addOnce() == Outcome::StartOver) {
        platform::takeIoResult();
    }
    State().IndexFile.close();
    State().PriceFile.close();
    platform::takeIoResult();
}

}  // namespace vantrel
