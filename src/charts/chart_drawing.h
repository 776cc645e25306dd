// What the three chart drawings share: what the chart is titled and labelled with, and the
// pause after every step drawn in view.
#pragma once

#include <functional>
#include <string_view>

namespace vantrel {

struct ChartTitle {
    std::string_view name;  // the stock's Name, trailing blanks included
    int country = 0;        // the Country of the start-up settings: 27 labels whole numbers
};

// Called after each step of a chart drawn in view (a segment, a bar, a column) with the pause
// that follows it. Drawing for a picture file passes nothing: no pauses.
using ChartPause = std::function<void(int ms)>;

// The screen rows a drawing keeps to: a wild value (a damaged file) lands on the screen's edge
// instead of far outside it.
inline int OnScreenRow(int row) {
    return row < 0 ? 0 : row > 349 ? 349 : row;
}

}  // namespace vantrel
