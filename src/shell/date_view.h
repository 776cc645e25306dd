// DateView: today's date in the user's DateFormat at the right end of the menu line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "db/dates.h"
#include "platform/clock.h"
#include "ui/view.h"

namespace vantrel {

class DateView : public ui::View {
  public:
    // Width of the view: the ten characters of a date and one blank.
    static constexpr int Width = 11;

    // Shows blanks until the first Update.
    explicit DateView(const ui::Rect& bounds);

    // The text of a date (DD-MM-YYYY or MM-DD-YYYY in the date order of the last Update).
    virtual std::string FormatDate(std::uint16_t year, std::uint16_t month,
                                   std::uint16_t day) const;
    // Shows `today` (the session's clock) and redraws when the day or the date order `order`
    // changed since the last time. Cheap enough for every idle pass.
    virtual void Update(DateOrder order, const platform::CalendarDate& today);

    const std::string& text() const { return Text; }

    void draw() override;

  private:
    // The day number of the date shown, plus 0.1 for month-first order, so that a change of
    // DateFormat alone also redraws.
    double LastKey = 0;
    // Year, month and day of the date shown.
    std::array<std::uint16_t, 6> LastDate{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    std::string Text;
    // The date order of the text shown.
    DateOrder Order = DateOrder::DayFirst;
};

// The bounds of the date view in an application of the given extent: its last 11 columns of
// the top line.
ui::Rect DateViewBounds(const ui::Rect& applicationExtent);

}  // namespace vantrel
