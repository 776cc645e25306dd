// ChangePricesCommand.
#include "maintain/change_prices.h"

#include <cstdio>

#include "db/checked_open.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/picked_again.h"
#include "db/price_day.h"
#include "db/price_entry_check.h"
#include "db/writer_lock.h"
#include "dialogs/long_list.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "maintain/price_date_item.h"
#include "maintain/price_entry_dialog.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

constexpr std::size_t kPriceField = 8;

std::string priceText(double value) {
    for (int decimals = 3; decimals >= 0; --decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        std::string t = text;
        if (t.find('.') != std::string::npos) {
            while (t.back() == '0') t.pop_back();
            if (t.back() == '.') t.pop_back();
        }
        if (t.size() <= kPriceField) return t;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2e", value);
    return text;
}

// The day picked from the stock's dates; nothing when there are none or the user cancelled.
std::optional<PriceRecord> pickDay(Session& session) {
    BindPriceFile(session.State);
    std::int64_t records = 0;
    if (platform::IoResult counted = CountPriceRecords(session.State.PriceFile.name(), records);
        !counted) {
        CheckIO(session.State, counted);  // a damaged file is reported and left alone
        return {};
    }
    if (records == 0 || !session.State.PriceFile.open()) {
        ShowMessage(session.App, "There are no prices to change!", "Error");
        return {};
    }
    PriceDateSource dates(session.State.PriceFile);
    const std::int32_t answer =
        PickFromLongList(session.App, "Enter date of prices to change", "Change Stock Prices",
                         "Dates", dates, static_cast<int>(PriceRecord::DateTextCapacity));
    if (!dates.failure()) {
        // A read error while the list filled: what it showed was not the whole file.
        session.State.PriceFile.close();
        CheckIO(session.State, dates.failure());
        return {};
    }
    if (answer <= 0 || answer > session.State.PriceFile.size()) return {};
    PriceRecord chosen;
    platform::IoResult read = session.State.PriceFile.seek(answer - 1);
    if (read) read = session.State.PriceFile.read(chosen);
    session.State.PriceFile.close();
    if (!CheckIO(session.State, read)) {
        return {};
    }
    return chosen;
}

void changeOnce(Session& session) {
    const auto picked =
        pickStock(session, MarketIndexChoice::Offered, "Enter stock to change prices for",
                  "Change Stock Prices", "There are no prices to change!");
    if (!picked) return;
    session.State.CurrentStock = picked->Entry;  // the price file is bound after it
    const auto day = pickDay(session);
    if (!day) return;

    const PriceEntryTexts shown = PriceEntryTextsOf(*day);
    PriceEntryTexts texts = shown;
    PriceRecord record = *day;
    for (;;) {
        if (!PriceEntryDialog(session.App, texts)) return;
        const PriceEntryTexts typed = texts;
        PriceEntryVerdict verdict = CheckPriceEntry(texts, record);
        if (verdict != PriceEntryVerdict::InvalidCharacters) {
            // A value left as shown keeps all its digits: the field shows at most eight.
            if (typed.HighText == shown.HighText) record.High = day->High;
            if (typed.LowText == shown.LowText) record.Low = day->Low;
            if (typed.CloseText == shown.CloseText) record.Close = day->Close;
            verdict = CheckPriceOrder(record);
        }
        if (verdict == PriceEntryVerdict::Accepted) break;
        if (verdict == PriceEntryVerdict::ZeroHigh) return;
        ShowMessage(session.App, std::string(PriceEntryMessage(verdict)), "Error");
        if (verdict == PriceEntryVerdict::InvalidCharacters) return;
    }

    WriterLock lock(session.State.Writers);
    if (!LockForChange(session.State, lock)) return;
    // The stock and its day are found again: another program may have changed them.
    const std::string path = PriceFileNameFor(session.State, picked->Entry.Ticker);
    const auto stock = FindStock(session.State, picked->Entry.Ticker);
    if (!stock) {
        if (CheckIO(session.State, stock.result()))
            ShowMessage(session.App, StockListChangedMessage, "Error");
        return;
    }
    if (const auto onFile = FindPriceDay(path, day->DateSerial); !onFile) {
        if (CheckIO(session.State, onFile.result()))
            ShowMessage(session.App, StockListChangedMessage, "Error");
        return;
    }
    const platform::IoResult put = PutPriceDay(path, record);
    lock.release();  // the change is made: other writers need not wait for the box
    if (CheckIO(session.State, put))
        ShowMessage(session.App, "The stock prices have been changed.", "Success");
}

}  // namespace

PriceEntryTexts PriceEntryTextsOf(const PriceRecord& record) {
    return {priceText(record.High), priceText(record.Low), priceText(record.Close),
            std::to_string(record.Volume)};
}

void ChangePricesCommand(Session& session) {
    changeOnce(session);
}

}  // namespace vantrel
