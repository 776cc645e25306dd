// UpdateMarketIndexCommand and its dialog.
#include "maintain/market_index_update.h"

#include "db/checked_open.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/number_text.h"
#include "db/open_or_create.h"
#include "db/real6.h"
#include "db/safe_replace.h"
#include "db/writer_lock.h"
#include "dialogs/dialog_button.h"
#include "dialogs/labelled_input_line.h"
#include "dialogs/message_box.h"
#include "dialogs/modal_dialog.h"
#include "platform/clock.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

// Appends today's market index value, typed by the user, to the index's own price file. The text
// is trimmed and converted before the writer lock is taken, so bad input ends the command without
// touching a file. Under the lock the file is bound, checked for whole records, opened or created,
// and extended by one record. I/O failures stay pending until CheckIO reports them.
constexpr int kValueLength = 21;

std::unique_ptr<ui::Dialog> buildDialog(const std::string& text, LabelledInputLine*& value) {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(10, 4, 42, 14), "Update Market Index");
    value = d->add<LabelledInputLine>(ui::Rect(5, 2, 26, 4), kValueLength, "Today's Index Value");
    d->add<DialogButton>(ui::Rect(2, 6, 15, 9), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(17, 6, 30, 9), "Cancel", ui::cm::Cancel);
    value->setText(text);
    d->focusChild(value);
    return d;
}

void updateOnce(Session& session) {
    std::string typed;  // the dialog opens empty each time
    if (!MarketIndexDialog(session.App, typed) || typed.empty()) return;
    const platform::CalendarDate today = session.Clock.today();
    const auto record = MarketIndexRecord(DateOrderOf(session.State.Settings.DateFormat), typed,
                                          today.year, today.month, today.day);
    if (!record) {
        ShowMessage(session.App, "Invalid characters entered - record not added", "Error");
        return;
    }

    WriterLock lock;
    if (!LockForChange(session.State, lock)) return;
    session.State.PriceFile.close();
    session.State.PriceFile.assign(PriceFileNameFor(session.State, MarketIndexTicker));
    // Appending to a file that is not whole records would put every later record out of step.
    std::int64_t records = 0;
    if (platform::IoResult counted = CountPriceRecords(session.State.PriceFile.name(), records);
        !counted) {
        CheckIO(session.State, counted);
        return;
    }
    // The cause of a failure is reported.
    if (!CheckIO(session.State, OpenOrCreate(session.State.PriceFile))) return;

    // The end of the file as it is now; a length that cannot be learnt is reported and nothing
    // is written (at record 0, over the first value).
    std::int64_t length = -1;
    platform::IoResult step = session.State.PriceFile.raw().byteLength(length);
    const std::int64_t size = length / static_cast<std::int64_t>(PriceRecord::Size);
    const bool first = size == 0;
    // Flushed before the success message, the folder too for a new file: a power cut after it
    // keeps the value.
    if (step) step = session.State.PriceFile.seek(size);
    if (step) step = session.State.PriceFile.write(*record);
    if (step) step = session.State.PriceFile.sync();
    if (step && first) step = syncToDisk(DataPath(session.State), true);
    if (platform::IoResult closed = session.State.PriceFile.close(); step) step = closed;
    lock.release();  // the change is made: other writers need not wait for the box
    if (CheckIO(session.State, step))
        ShowMessage(session.App, "Market index has been updated.", "Success");
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeMarketIndexDialog(const std::string& text) {
    LabelledInputLine* value = nullptr;
    return buildDialog(text, value);
}

bool MarketIndexDialog(ui::Application* app, std::string& text) {
    LabelledInputLine* value = nullptr;
    auto dialog = buildDialog(text, value);
    if (RunModalDialog(app, *dialog) != ui::cm::OK) return false;
    text = value->text();
    return true;
}

std::optional<PriceRecord> MarketIndexRecord(DateOrder order, const std::string& typed,
                                             std::uint16_t y, std::uint16_t m, std::uint16_t d) {
    double value = 0.0;
    if (!ConvertReal(TrimIndexValue(typed), value)) return {};
    PriceRecord record;
    record.DateText = FormatDate(order, y, m, d);
    record.DateSerial = MakeDateSerial(y, m, d);
    record.High = record.Low = record.Close = roundToReal6(value);
    record.Volume = 0;
    return record;
}

// Keeps at most three decimals by cutting, not rounding: "1234.56789" has its point at 4, is cut
// to 8 characters and becomes "1234.567".
std::string TrimIndexValue(std::string text) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        if (text.size() > point + 4) text.resize(point + 4);
        return text;
    }
    // Without a point, "1234" becomes "1234.00"; ten digits would make 13 characters and lose the
    // last zero.
    text += ".00";
    if (text.size() > 12) text.resize(12);
    return text;
}

void UpdateMarketIndexCommand(Session& session) {
    updateOnce(session);
}

}  // namespace vantrel
