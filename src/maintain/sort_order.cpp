// SortOrderCommand.
#include "maintain/sort_order.h"

#include <algorithm>
#include <span>
#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/reindex.h"
#include "db/startup_rewrite.h"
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

// Reads startup.dat again, changes the sort order and writes the file back whole. A failure,
// a missing file included, is reported and false; nothing is written then and the order in
// use stays.
bool saveSortOrder(Session& session, char order) {
    const auto written =
        rewriteStartupSettings(session.State, [order](StartupSettings& s) { s.SortOrder = order; });
    if (written) session.State.Settings.SortOrder = order;
    // A missing startup.dat is reported, not made anew from memory.
    const bool reported = !CheckIO(session.State, written.result());
    return written.has_value() && !reported;
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeSortOrderDialog(char sortOrder) {
    ui::RadioButtons* order = nullptr;
    return buildDialog(sortOrder, order);
}

bool ChangeSortOrder(Session& session, char order) {
    // The index is sorted in the new order only once the settings hold it.
    if (!saveSortOrder(session, order)) return false;
    return ReindexStocks(session.State);
}

void SortOrderCommand(Session& session) {
    ui::RadioButtons* order = nullptr;
    auto dialog = buildDialog(session.State.Settings.SortOrder, order);
    if (RunModalDialog(session.App, *dialog) != ui::cm::OK) return;
    (void)ChangeSortOrder(session, order->value() == 0 ? 'N' : 'T');
}

}  // namespace vantrel
