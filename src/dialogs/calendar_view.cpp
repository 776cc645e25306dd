// The month grid of the calendar window.
#include "dialogs/calendar_view.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "ui/draw_buffer.h"
#include "ui/keys.h"
#include "ui/palette.h"

namespace vantrel {

namespace {
// Shows one month as a grid of weeks below a title row and pages it by key or mouse. Paging goes
// through ShowMonth, which sets the month and its length together and then has the view redrawn.
// draw places the days with DayOfWeek and highlights the date the constructor took from
// platform::today. The arrows it draws must stay in the columns that handleEvent tests.
const std::array<const char*, 12> kMonthNames = {
    "January   ", "February  ", "March     ", "April     ", "May       ", "June      ",
    "July      ", "August    ", "September ", "October   ", "November  ", "December  "};
constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::uint8_t kUpArrow = 30;    // ▲
constexpr std::uint8_t kDownArrow = 31;  // ▼
constexpr int kNormal = ui::window_color::ScrollerNormal;
constexpr int kHighlight = ui::window_color::ScrollerSelected;
constexpr int kFirstWeekRow = 2;
// Six rows are needed at worst: a month of 31 days that starts on a Saturday takes 6 + 31 = 37
// cells, more than five weeks hold.
constexpr int kWeekRows = 6;
constexpr int kCellWidth = 3;
}  // namespace

int DayOfWeek(int day, int month, int year) {
    // The year is counted from March, so that a leap day falls at its end; January and February
    // become months 11 and 12 of the year before.
    if (month < 3) {
        month += 10;
        --year;
    } else {
        month -= 2;
    }
    const int century = year / 100;
    const int inCentury = year % 100;
    // For 1 January 2000 the month is 11 and the year 1999: 28 + 1 + 99 + 24 + 4 - 38 = 118, and
    // 118 % 7 = 6, a Saturday.
    int w =
        ((26 * month - 2) / 10 + day + inCentury + inCentury / 4 + century / 4 - 2 * century) % 7;
    // The century term can make the sum negative, and % keeps that sign: 1 March 2000 gives -32,
    // then -4, then 3, a Wednesday.
    if (w < 0) w += 7;
    return w;
}

int DaysInMonth(int month, int year) {
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    // month must be 1 to 12, as it is not checked before it indexes the table.
    return kMonthDays[static_cast<std::size_t>(month - 1)];
}

CalendarView::CalendarView(const ui::Rect& bounds, const platform::CalendarDate& today)
    : View(bounds) {
    setOption(ui::Option::Selectable);
    CurYear = static_cast<std::int16_t>(today.year);
    CurMonth = static_cast<std::int16_t>(today.month);
    CurDay = static_cast<std::int16_t>(today.day);
    ShowMonth(CurYear, CurMonth);
}

void CalendarView::ShowMonth(int year, int month) {
    Year = static_cast<std::int16_t>(year);
    Month = static_cast<std::int16_t>(month);
    Days = static_cast<std::int16_t>(DaysInMonth(month, year));
    drawView();
}

void CalendarView::NextMonth() {
    if (Month == 12)
        ShowMonth(Year + 1, 1);
    else
        ShowMonth(Year, Month + 1);
}

void CalendarView::PreviousMonth() {
    if (Month == 1)
        ShowMonth(Year - 1, 12);
    else
        ShowMonth(Year, Month - 1);
}

void CalendarView::draw() {
    const ui::Attr normal = getColor(kNormal);
    const ui::Attr highlight = getColor(kHighlight);
    const int w = width();

    char yearText[16];
    std::snprintf(yearText, sizeof yearText, "%4d", static_cast<int>(Year));
    // The names are padded to 10 characters and the year takes 4, so after one blank the arrows
    // fall in columns 15 and 18. Another padding would move them away from NextArrowColumn and
    // PreviousArrowColumn.
    std::string title = std::string(kMonthNames[static_cast<std::size_t>(Month - 1)]) + yearText +
                        " " + static_cast<char>(kUpArrow) + "  " + static_cast<char>(kDownArrow);
    ui::DrawBuffer b(w);
    b.moveChar(0, ' ', normal, w);
    b.moveStr(0, title, normal);
    writeLine(0, 0, w, 1, b);

    b.moveChar(0, ' ', normal, w);
    b.moveStr(0, "Su Mo Tu We Th Fr Sa", normal);
    writeLine(0, 1, w, 1, b);

    // Starts at or before day 1 so that day 1 meets its weekday: for a Wednesday, 1 - 3 = -2, and
    // the cells for -2, -1 and 0 stay blank.
    int day = 1 - DayOfWeek(1, Month, Year);
    for (int row = 0; row < kWeekRows; ++row) {
        b.moveChar(0, ' ', normal, w);
        for (int cell = 0; cell < 7; ++cell, ++day) {
            if (day < 1 || day > Days) continue;
            char digits[8];
            std::snprintf(digits, sizeof digits, "%2d", day);
            const bool today = Year == CurYear && Month == CurMonth && day == CurDay;
            b.moveStr(cell * kCellWidth, digits, today ? highlight : normal);
        }
        // Rows without days are written too, which clears what a longer month left there.
        writeLine(0, kFirstWeekRow + row, w, 1, b);
    }
}

void CalendarView::handleEvent(ui::Event& e) {
    View::handleEvent(e);
    if (!state(ui::State::Selected)) return;
    switch (e.what) {
        case ui::EventKind::MouseDown:
        case ui::EventKind::MouseAuto: {
            const ui::Point p = makeLocal(e.mouse.where);
            if (p.y != 0) break;
            if (p.x == NextArrowColumn) {
                NextMonth();
                e.clear();
            } else if (p.x == PreviousArrowColumn) {
                PreviousMonth();
                e.clear();
            }
            break;
        }
        case ui::EventKind::Key:
            // Plus and Down go forward, minus and Up go back; the arrows of the title row are
            // matched by column instead.
            if (e.key.charCode() == '+' || e.key.code == ui::key::Down)
                NextMonth();
            else if (e.key.charCode() == '-' || e.key.code == ui::key::Up)
                PreviousMonth();
            drawView();
            break;
        default:
            break;
    }
}

}  // namespace vantrel
