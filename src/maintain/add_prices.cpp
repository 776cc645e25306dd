// AddPricesCommand.
#include "maintain/add_prices.h"

#include "db/checked_open.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/number_text.h"
#include "db/picked_again.h"
#include "db/price_addition.h"
#include "db/price_day.h"
#include "db/price_entry_check.h"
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
bool askDate(Session& session, std::uint16_t& y, std::uint16_t& m, std::uint16_t& d) {
    for (;;) {
        std::int64_t count = 0;
        if (platform::IoResult counted = CountPriceRecords(
                PriceFileNameFor(session.State, session.State.CurrentStock.Ticker), count);
            !counted) {
            CheckIO(session.State, counted);
            return false;
        }
        if (count >= MaxPriceRecords) {
            ShowMessage(session.App, std::string(PriceFileFullMessage), "Reached Limit");
            return false;
        }
        const DateOrder order = DateOrderOf(session.State.Settings.DateFormat);
        const platform::CalendarDate today = session.Clock.today();
        std::string answer =
            InputBox(session.App, "Please enter trading date",
                     FormatDate(order, today.year, today.month, today.day), "Add New Stock Prices",
                     "Format: " + std::string(DatePattern(order)));
        if (answer.empty()) return false;
        if (ParsePastDate(order, session.Clock.today(), answer, y, m, d)) return true;
    }
}

// Whether the new record goes in among the records on file or in place of its day's prices.
enum class Placing { Insert, ReplaceDay };

// Writes the new record under the writers' lock: inserted at its date's place, or, when the
// user agreed to replace the day's prices, put in their stead. DayOnFile, with nothing
// written, when another program added the day meanwhile: the user is asked then.
enum class Written { Done, DayOnFile, Failed };

Written writeRecord(Session& session, Placing placing) {
    WriterLock lock;
    if (!LockForChange(session.State, lock)) return Written::Failed;
    // A stock that another program deleted while the user typed gets no price file again.
    if (const auto stock = FindStockRecord(session.State, session.State.CurrentStock.Ticker);
        !stock) {
        lock.release();
        if (CheckIO(session.State, stock.result()))
            ShowMessage(session.App, StockListChangedMessage, "Error");
        return Written::Failed;
    }
    BindPriceFile(session.State);
    const std::string path = session.State.PriceFile.name();
    const PriceRecord& record = session.State.NewPriceRecord;
    if (placing == Placing::ReplaceDay) {
        return CheckIO(session.State, PutPriceDay(path, record)) ? Written::Done : Written::Failed;
    }
    const auto onFile = FindPriceDay(path, record.DateSerial);
    if (onFile) return Written::DayOnFile;
    if (!CheckIO(session.State, onFile.result())) return Written::Failed;
    const PriceAdditionResult addition = AddPriceRecord(session.State);
    switch (addition.outcome) {
        case PriceAddition::Added:
            return Written::Done;
        case PriceAddition::Unreadable:
            CheckIO(session.State,
                    addition.failure);  // the cause of the refusal: the file keeps its records
            break;
        case PriceAddition::Full:
            // Another program filled the file since the count was taken.
            ShowMessage(session.App, std::string(PriceFileFullMessage), "Reached Limit");
            break;
        case PriceAddition::DayOnFile:  // not asked for: the day was looked for above
        case PriceAddition::Failed:
            break;
    }
    return Written::Failed;
}

Outcome addOnce(Session& session) {
    const auto picked =
        pickStock(session, MarketIndexChoice::LeftOut, "Enter stock to add prices for",
                  "Add Stock Prices", "There are no stocks to add prices to!");
    if (!picked) return Outcome::Done;
    session.State.CurrentStock = picked->Entry;  // the price file is bound after it
    std::uint16_t y = 0, m = 0, d = 0;
    if (!askDate(session, y, m, d)) return Outcome::Done;
    const std::string dateText =
        FormatDate(DateOrderOf(session.State.Settings.DateFormat), y, m, d);

    PriceEntryTexts& t = session.State.PriceEntryData;
    t.VolumeText.clear();
    for (;;) {
        if (!PriceEntryDialog(session.App, t)) return Outcome::Done;

        session.State.NewPriceRecord = PriceRecord{};
        session.State.NewPriceRecord.DateText = dateText;
        session.State.NewPriceRecord.DateSerial = MakeDateSerial(y, m, d);
        const PriceEntryVerdict verdict = CheckPriceEntry(t, session.State.NewPriceRecord);
        if (verdict == PriceEntryVerdict::ZeroHigh) return Outcome::Done;
        if (verdict != PriceEntryVerdict::Accepted) {
            ShowMessage(session.App, std::string(PriceEntryMessage(verdict)), "Error");
            return verdict == PriceEntryVerdict::InvalidCharacters ? Outcome::Done
                                                                   : Outcome::StartOver;
        }
        // A second record of one day would count twice in the averages and the charts.
        Placing placing = Placing::Insert;
        const auto onFile =
            FindPriceDay(PriceFileNameFor(session.State, session.State.CurrentStock.Ticker),
                         session.State.NewPriceRecord.DateSerial);
        if (onFile) {
            if (!AskYesNo(session.App, PricesOnFileQuestion, "Query")) continue;
            placing = Placing::ReplaceDay;
        } else if (!CheckIO(session.State, onFile.result())) {
            return Outcome::Done;
        }
        Written written = writeRecord(session, placing);
        if (written == Written::DayOnFile) {
            if (!AskYesNo(session.App, PricesOnFileQuestion, "Query")) continue;
            written = writeRecord(session, Placing::ReplaceDay);
        }
        if (written == Written::Done) {
            ShowMessage(session.App, std::string(PricesAddedMessage), "Successful");
        }
        return Outcome::Done;
    }
}

}  // namespace

void AddPricesCommand(Session& session) {
    while (addOnce(session) == Outcome::StartOver) continue;
}

}  // namespace vantrel
