// CalendarWindow: the non-modal month calendar window.
#pragma once

#include "dialogs/calendar_view.h"
#include "ui/window.h"

namespace vantrel {

class CalendarWindow : public ui::Window {
  public:
    // At (1, 1, 23, 11) of the desktop, in the cyan window colours.
    CalendarWindow();

    CalendarView& view() { return *view_; }

  private:
    CalendarView* view_ = nullptr;
};

// Opens another calendar window on the application's desktop.
void OpenCalendar();

}  // namespace vantrel
