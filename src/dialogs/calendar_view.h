// CalendarView: one month as a grid of weeks, paged by key or by the arrows of its top row.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "ui/view.h"

namespace vantrel {

// The day of the week of a date, 0 = Sunday .. 6 = Saturday.
int DayOfWeek(int day, int month, int year);
// The days of a month of the Gregorian calendar.
int DaysInMonth(int month, int year);

class CalendarView : public ui::View {
  public:
    // Shows the month of `today` and marks that date, which stays marked however long the
    // view is open.
    CalendarView(const ui::Rect& bounds, const platform::CalendarDate& today);

    int year() const { return Year; }
    int month() const { return Month; }
    int days() const { return Days; }
    // Shows the given month (1..12).
    void ShowMonth(int year, int month);
    void NextMonth();
    void PreviousMonth();

    // Where the arrows sit in the top row.
    static constexpr int NextArrowColumn = 15;
    static constexpr int PreviousArrowColumn = 18;

    void draw() override;
    void handleEvent(ui::Event& e) override;

  private:
    std::int16_t Year = 0;
    std::int16_t Month = 0;
    std::int16_t Days = 0;
    std::int16_t CurYear = 0;
    std::int16_t CurMonth = 0;
    std::int16_t CurDay = 0;
};

}  // namespace vantrel
