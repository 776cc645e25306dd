// The "Dates to Display" dialog.
#include "dialogs/date_range_dialog.h"

#include "db/database.h"
#include "db/dates.h"
#include "db/program_state.h"
#include "dialogs/dialog_button.h"
#include "ui/application.h"
#include "ui/static_text.h"

namespace vantrel {

namespace {
// Asks for a FROM and a TO date as plain text and offers a default range to start from.
// DateRangeDialog takes the date format from the program state, lets MakeDateRangeDialog build the
// controls, and keeps pointers to the two lines so that it can read them after the modal run.
constexpr int kDateMaxLen = 10;
}  // namespace

std::unique_ptr<ui::Dialog> MakeDateRangeDialog(const DateRange& range, DateOrder order,
                                                LabelledInputLine** from, LabelledInputLine** to) {
    const bool monthFirst = order == DateOrder::MonthFirst;
    // At a fixed place of the desktop, not centred.
    auto d = std::make_unique<ui::Dialog>(ui::Rect(21, 5, 55, 17), "Dates to Display");
    d->add<ui::StaticText>(ui::Rect(2, 2, 27, 3),
                           monthFirst ? "Date Format is MM-DD-YYYY" : "Date Format is DD-MM-YYYY");
    auto* fromLine = d->add<LabelledInputLine>(ui::Rect(2, 4, 14, 6), kDateMaxLen, "Date FROM");
    auto* toLine = d->add<LabelledInputLine>(ui::Rect(2, 7, 14, 9), kDateMaxLen,
                                             monthFirst ? "Date TO  " : "Date TO");
    d->add<DialogButton>(ui::Rect(18, 4, 31, 7), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(18, 7, 31, 10), "Cancel", ui::cm::Cancel, ui::ButtonFlag::Normal);
    fromLine->setText(range.FromText.substr(0, kDateMaxLen));
    toLine->setText(range.ToText.substr(0, kDateMaxLen));
    d->setCurrent(fromLine);
    if (from) *from = fromLine;
    if (to) *to = toLine;
    return d;
}

std::optional<DateRange> DateRangeDialog(ui::Application* app, const DateRange& range,
                                         DateOrder order) {
    if (!app) return std::nullopt;
    LabelledInputLine* from = nullptr;
    LabelledInputLine* to = nullptr;
    auto d = MakeDateRangeDialog(range, order, &from, &to);
    if (app->execDialog(*d) == ui::cm::Cancel) return std::nullopt;
    return DateRange{from->text(), to->text()};
}

DateRange defaultDateRange(DateOrder order, const platform::CalendarDate& today) {
    return DateRange{FormatDate(order, 1900, 1, 1),
                     FormatDate(order, today.year, today.month, today.day)};
}

}  // namespace vantrel
