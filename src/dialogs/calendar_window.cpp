// The calendar window: movable and closable, but of a fixed size.
#include "dialogs/calendar_window.h"

#include <memory>

#include "ui/application.h"

namespace vantrel {

CalendarWindow::CalendarWindow(const platform::CalendarDate& today)
    : Window(ui::Rect(1, 1, 23, 11), "Calendar", 0) {
    setFlags(ui::WindowFlag::Move | ui::WindowFlag::Close);
    setColors(ui::WindowColors::Cyan);
    view_ = add<CalendarView>(interior(), today);
    view_->select();
}

void OpenCalendar(ui::Application* app, const platform::CalendarDate& today) {
    if (app) app->insertWindow(std::make_unique<CalendarWindow>(today));
}

}  // namespace vantrel
