// CalendarWindow: the non-modal month calendar window.
#pragma once

#include "dialogs/calendar_view.h"
#include "platform/clock.h"
#include "ui/application.h"
#include "ui/window.h"

namespace vantrel {

class CalendarWindow : public ui::Window {
  public:
    // At (1, 1, 23, 11) of the desktop, in the cyan window colours, showing the month of
    // `today`.
    explicit CalendarWindow(const platform::CalendarDate& today);

    CalendarView& view() { return *view_; }

  private:
    CalendarView* view_ = nullptr;
};

// Opens another calendar window on app's desktop, on the month of `today` (nothing without an
// application).
void OpenCalendar(ui::Application* app, const platform::CalendarDate& today);

}  // namespace vantrel
