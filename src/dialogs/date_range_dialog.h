// The "Dates to Display" dialog: a FROM and a TO date text, asked for by the stock history
// and the line and bar charts. The texts are not checked here; the callers check them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "db/date_range.h"
#include "db/dates.h"
#include "dialogs/labelled_input_line.h"
#include "platform/clock.h"
#include "ui/application.h"
#include "ui/dialog.h"

namespace vantrel {

// Runs the dialog modally over `range` in the date order `order`; answers the edited texts, or
// nothing when the user cancelled (Cancel or Esc), which leaves the caller's range as it was,
// or when there is no application to run it in.
std::optional<DateRange> DateRangeDialog(ui::Application* app, const DateRange& range,
                                         DateOrder order);

// From 01-01-1900 to `today`, in the date order `order`.
DateRange defaultDateRange(DateOrder order, const platform::CalendarDate& today);

// The dialog as built for `order`, not yet run, with the texts of `range` in its lines. `from`
// and `to` are set to the two lines when given.
std::unique_ptr<ui::Dialog> MakeDateRangeDialog(const DateRange& range, DateOrder order,
                                                LabelledInputLine** from = nullptr,
                                                LabelledInputLine** to = nullptr);

}  // namespace vantrel
