// The date at the right end of the menu line.
#include "shell/date_view.h"

#include "db/database.h"
#include "db/dates.h"
#include "ui/draw_buffer.h"
#include "ui/palette.h"

namespace vantrel {

DateView::DateView(const ui::Rect& bounds) : View(bounds) {
    // Stays at the right edge when the terminal changes size.
    setGrowMode(ui::Grow::LoX | ui::Grow::HiX);
}

std::string DateView::FormatDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) const {
    return vantrel::FormatDate(Order, year, month, day);
}

void DateView::Update(DateOrder order, const platform::CalendarDate& today) {
    double key = MakeDateSerial(today.year, today.month, today.day);
    if (order == DateOrder::MonthFirst) key += 0.1;
    if (key == LastKey) return;
    Order = order;
    LastDate[0] = today.year;
    LastDate[1] = today.month;
    LastDate[2] = today.day;
    Text = FormatDate(today.year, today.month, today.day);
    LastKey = key;
    drawView();
}

void DateView::draw() {
    // The colour of plain menu-bar text.
    const ui::Attr color = getColor(ui::app_color::MenuFirst);
    ui::DrawBuffer b(width());
    b.moveChar(0, ' ', color, width());
    b.moveStr(0, Text, color);
    writeLine(0, 0, width(), 1, b);
}

ui::Rect DateViewBounds(const ui::Rect& applicationExtent) {
    ui::Rect r = applicationExtent;
    r.a.x = r.b.x - DateView::Width;
    r.b.y = r.a.y + 1;
    return r;
}

}  // namespace vantrel
