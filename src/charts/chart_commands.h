// The three chart commands of the Charts menu: the line chart (closes with volume bars), the
// high-low-close bar chart and the point and figure chart of one stock or the market index.
#pragma once

#include "db/session.h"

namespace vantrel {

// The texts the chart commands show.
inline constexpr const char* NoPricesText = "There are no prices on file!";
inline constexpr const char* ChartingAbortedText = "Charting aborted - unable to continue...";
inline constexpr const char* TooFewPricesText = "At least two prices are required for a graph...";
inline constexpr const char* CalculatingText =
    "Calculating prices for insertion into chart - Please wait...";

void LineChartCommand(Session& session);
void BarChartCommand(Session& session);
void PointFigureChartCommand(Session& session);

}  // namespace vantrel
