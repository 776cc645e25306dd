// The price axis of a chart view: from 0 (the scale the charts start with), fitted to the
// prices shown, or logarithmic; where a price stands on it and which labels it carries. Also
// the label texts that fit beside the axis whatever their number of digits.
#pragma once

#include <string>
#include <vector>

#include "charts/chart_view.h"
#include "gfx/chart_display.h"

namespace vantrel {

struct PriceAxis {
    AxisMode mode = AxisMode::Zero;
    double low = 0;   // the value at the bottom of the scale
    double high = 1;  // the value at its top
    double step = 0;  // the fitted scale's label step (0: the scale from 0's 25 steps)

    // 0 at the bottom of the scale, 1 at its top; prices outside give values outside.
    double fraction(double price) const;
    // Round(base - fraction * span), held to the 16-bit range (not finite: the bottom).
    int row(double price, int base, int span) const;
};

// The axis for prices from `lowest` to `highest` (the finite, positive prices shown).
// Zero: 0 to AxisTopFor(highest). Fit: from a round value at or just below the lowest to one
// at or just above the highest, in steps of 1, 2, 2.5 or 5 times a power of ten, at most 25
// of them. Log: as fit, with round values below and above that are positive.
PriceAxis MakePriceAxis(AxisMode mode, double lowest, double highest);

struct AxisLabel {
    double value = 0;
    int row = 0;
};

// The labels of the axis at least `minGap` rows apart, from the bottom up.
std::vector<AxisLabel> AxisLabels(const PriceAxis& axis, int base, int span, int minGap);

// The columns a price label may use: right of the "Stock Prices" caption (x 10 to 17) and left
// of the y ticks (x 48).
inline constexpr int LabelLeftLimit = 19;
inline constexpr int LabelRightLimit = 47;
inline constexpr int LabelX = 12;

// Writes one price label at row y in the current colour and the small font at size 2: the
// text of FormatAxisValue at x 12 as the charts always write it, or, when that would reach
// the caption or the ticks, the shortest of fewer decimals, no decimals, or thousands ("19.6k")
// and millions ("1.2M"), ending at x 46. `text` is what FormatAxisValue gives.
void DrawFittedLabel(gfx::ChartDisplay& g, int y, const std::string& text, double value);

// The text DrawFittedLabel writes and where it starts.
struct FittedLabel {
    std::string text;
    int x = LabelX;
};
FittedLabel FitLabel(const gfx::ChartDisplay& g, const std::string& text, double value);

}  // namespace vantrel
