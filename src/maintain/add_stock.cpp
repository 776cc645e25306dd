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
#include "maintain/stock_list_changes.h"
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

// Shows why a stock was not added; a refusal the user can correct starts the command over
// with the rejected entry offered again.
Outcome refused(Session& session, const StockChangeResult& result) {
    const StockChange change = result.change;
    if (change == StockChange::FileError) {
        CheckIO(session.State, result.failure);
        return Outcome::Done;
    }
    if (change == StockChange::NoName) return Outcome::Done;
    const StockChangeMessage m = MessageFor(change);
    ShowMessage(session.App, m.text, m.title);
    if (change == StockChange::TooManyStocks) return Outcome::Done;
    session.State.RetryPending = true;
    return Outcome::StartOver;
}

Outcome addOnce(Session& session) {
    BindIndexFile(session.State);
    if (const StockChangeResult room = CheckIndexRoom(session.State);
        room.change != StockChange::Done) {
        return refused(session, room);  // a damaged index is reported and left alone
    }

    StockDialogData& data = session.State.NewStockData;
    if (session.State.RetryPending) {
        session.State.RetryPending = false;
    } else {
        data = StockDialogData{};
    }
    if (!AddStockDialog(session.App, data)) return Outcome::Done;
    if (const StockChangeResult check = CheckNewStock(session.State, data);
        check.change != StockChange::Done) {
        return refused(session, check);
    }

    WriterLock lock(session.State.Writers);
    if (!LockForChange(session.State, lock)) return Outcome::Done;
    const StockChangeResult added = AddCheckedStock(session.State, data);
    lock.release();  // the change is made: other writers need not wait for the box
    if (added.change == StockChange::Done) {
        ShowMessage(session.App, "The new stock has been added.", "Success");
    } else if (added.change == StockChange::FileError) {
        CheckIO(session.State, added.failure);
        ShowMessage(session.App, "The add was unsuccessful.", "Error");
    } else {
        return refused(session, added);
    }
    return Outcome::Done;
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeAddStockDialog(const StockDialogData& data) {
    AddStockControls c;
    return buildDialog(data, c);
}

bool AddStockDialog(ui::Application* app, StockDialogData& data) {
    AddStockControls c;
    auto dialog = buildDialog(data, c);
    if (RunModalDialog(app, *dialog) != ui::cm::OK) return false;
    data.Name = c.name->text();
    data.Ticker = c.ticker->text();
    return true;
}

std::string NormaliseTicker(const std::string& typed, bool& wasEmpty) {
    const std::string t = TickerText(typed);
    wasEmpty = t.empty();
    return padBlanks(t, kTickerLength);
}

void AddStockCommand(Session& session) {
    while (addOnce(session) == Outcome::StartOver) {
    }
}

}  // namespace vantrel
