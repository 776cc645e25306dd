// SortOrderCommand.
#include "maintain/sort_order.h"

#include "db/database.h"
#include "db/reindex.h"
#include "db/safe_replace.h"
#include "dialogs/dialog_button.h"
#include "dialogs/modal_dialog.h"
#include "platform/io_result.h"
#include "ui/label.h"
#include "ui/radio_buttons.h"

namespace vantrel {
namespace {

std::unique_ptr<ui::Dialog> buildDialog(char sortOrder, ui::RadioButtons*& order) {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(25, 3, 52, 16), "Sort Order");
    order = d->add<ui::RadioButtons>(ui::Rect(4, 3, 24, 5),
                                     std::vector<std::string>{"Stock Name", "Ticker Code"});
    d->add<ui::Label>(ui::Rect(4, 2, 24, 3), "Sort stocks by:", order);
    d->add<DialogButton>(ui::Rect(7, 6, 20, 9), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(7, 9, 20, 12), "Cancel", ui::cm::Cancel);
    order->setValue(sortOrder == 'N' ? 0 : 1);
    d->focusChild(order);
    return d;
}

// Reads startup.dat again, changes the sort order and writes the record back whole. Errors
// are not reported: the order in memory holds for this run either way.
void saveSortOrder(char order) {
    State().StartupFile.assign(StartupFilePath());
    if (State().StartupFile.open()) {
        State().StartupFile.read(State().Settings);
        State().StartupFile.close();
    }
    State().Settings.SortOrder = order;
    const auto bytes = State().Settings.encode();
    replaceFileContents(StartupFilePath(), bytes);
    platform::takeIoResult();
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeSortOrderDialog(char sortOrder) {
    ui::RadioButtons* order = nullptr;
    return buildDialog(sortOrder, order);
}

void SortOrderCommand() {
    ui::RadioButtons* order = nullptr;
    auto dialog = buildDialog(State().Settings.SortOrder, order);
    if (RunModalDialog(*dialog) != ui::cm::OK) return;
    saveSortOrder(order->value() == 0 ? 'N' : 'T');
    ReindexStocks();
    platform::takeIoResult();
}

}  // namespace vantrel
