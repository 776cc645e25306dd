// Command procedures of the menu table that are not written yet: each does nothing.
//
// How this file is kept: command_procedures.h declares every procedure the menus bind. Each
// one is defined exactly once, either by the work it belongs to (src/maintain, src/reports,
// src/charts, src/import, src/dialogs, src/shell) or, until that exists, by an empty body
// here. Whoever commits a real procedure deletes its line below in the same commit, so that
// the program always links and every menu entry is bound.
#include "shell/command_procedures.h"

namespace vantrel {

void StockHistoryCommand() {}
void BuySellAnalysisCommand() {}

void LineChartCommand() {}
void BarChartCommand() {}
void PointFigureChartCommand() {}

}  // namespace vantrel
