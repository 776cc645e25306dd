// AddStockCommand and its dialog.
#include "maintain/add_stock.h"

#include "db/checked_open.h"
#include "db/countries.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/number_text.h"
#include "db/reindex.h"
#include "db/stock_addition.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"
#include "dialogs/dialog_button.h"
#include "dialogs/labelled_input_line.h"
#include "dialogs/message_box.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/stock_picker.h"
#include "platform/io_result.h"
#include "ui/static_text.h"

namespace vantrel {
namespace {

constexpr std::size_t kNameLength = StockEntry::NameCapacity;
constexpr std::size_t kTickerLength = StockEntry::TickerCapacity;

struct AddStockControls {
    LabelledInputLine* name = nullptr;
    LabelledInputLine* ticker = nullptr;
};

std::unique_ptr<ui::Dialog> buildDialog(const StockDialogData& data, AddStockControls& c) {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(19, 1, 58, 13), "Add new stock");
    c.name = d->add<LabelledInputLine>(ui::Rect(3, 2, 33, 4), static_cast<int>(kNameLength), "");
    d->add<ui::StaticText>(ui::Rect(4, 2, 14, 3), "Stock Name");
    c.ticker = d->add<LabelledInputLine>(ui::Rect(3, 5, 9, 7), static_cast<int>(kTickerLength), "");
    d->add<ui::StaticText>(ui::Rect(4, 5, 15, 6), "Ticker Code");
    d->add<DialogButton>(ui::Rect(3, 8, 16, 11), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(23, 8, 36, 11), "Cancel", ui::cm::Cancel);
    c.name->setText(data.Name.substr(0, kNameLength));
    c.ticker->setText(data.Ticker.substr(0, kTickerLength));
    d->focusChild(c.name);
    return d;
}

enum class Outcome { Done, StartOver };

Outcome addOnce() {
    BindIndexFile();
    std::int64_t count = 0;
    if (!CountRecords(IndexFilePath(), StockEntry::Size, count)) {
        CheckIO();  // a damaged index is reported and left alone
        return Outcome::Done;
    }
    if (count >= MaxIndexRecords) {
        ShowMessage("There are too many stocks on file - no more may be added...", "Reached Limit");
        return Outcome::Done;
    }

    StockDialogData& data = State().NewStockData;
    if (State().RetryPending) {
        State().RetryPending = false;
    } else {
        data = StockDialogData{};
    }
    if (!AddStockDialog(data)) return Outcome::Done;

    bool tickerEmpty = false;
    data.Ticker = NormaliseTicker(data.Ticker, tickerEmpty);

    if (TickerOnFile(data.Ticker)) {
        ShowMessage("A stock with that ticker symbol already exists!", "Error");
        State().RetryPending = true;
        return Outcome::StartOver;
    }
    if (tickerEmpty && !data.Name.empty()) {
        ShowMessage("Each stock must have a ticker code - please re-enter...",
                    "Missing ticker code");
        State().RetryPending = true;
        return Outcome::StartOver;
    }
    if (data.Name.empty()) return Outcome::Done;
    if (!IsSafeTicker(data.Ticker)) {
        ShowUnsafeTicker();
        State().RetryPending = true;
        return Outcome::StartOver;
    }

    WriterLock lock;
    if (!LockForChange(lock)) return Outcome::Done;
    AppendStockEntry(StockEntry::padded(data.Name, data.Ticker));
    const bool appended = platform::pendingIoResult() == 0;
    if (appended) ReindexStocks();
    lock.release();  // the change is made: other writers need not wait for the box
    if (appended) {
        ShowMessage("The new stock has been added.", "Success");
    } else {
        CheckIO();
        ShowMessage("The add was unsuccessful.", "Error");
    }
    return Outcome::Done;
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeAddStockDialog(const StockDialogData& data) {
    AddStockControls c;
    return buildDialog(data, c);
}

bool AddStockDialog(StockDialogData& data) {
    AddStockControls c;
    auto dialog = buildDialog(data, c);
    if (RunModalDialog(*dialog) != ui::cm::OK) return false;
    data.Name = c.name->text();
    data.Ticker = c.ticker->text();
    return true;
}

std::string NormaliseTicker(const std::string& typed, bool& wasEmpty) {
    std::string t = RemoveBlanks(typed);
    wasEmpty = t.empty();
    t = padBlanks(t, kTickerLength);
    for (char& ch : t) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return t;
}

void AddStockCommand() {
    while (addOnce() == Outcome::StartOver) {
    }
    State().IndexFile.close();
    platform::takeIoResult();
}

}  // namespace vantrel
