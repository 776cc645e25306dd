// The procedures the menu table binds to its entries, one per command of the menus.
//
// Each is a CommandProc: no parameters, no result; it asks through modal dialogs, reports its
// outcome in a message box and returns to the event loop. They are defined in the folder of
// the work they do; the ones not written yet are empty (pending_commands.cpp).
#pragma once

namespace vantrel {

// System menu.
void AboutCommand();          // the About box (shell/about_box.cpp)
void ColourOptionsCommand();  // the palette dialog "Color Options"
void SystemDateCommand();     // the program's own date
void SortOrderCommand();      // sort order of the stock list
void CalculatorCommand();     // a calculator window on the desktop
void CalendarCommand();       // a calendar window on the desktop
void DosShell();              // a command shell until EXIT (shell/dos_shell.cpp)

// Stocks.
void AddStockCommand();
void DeleteStockCommand();
void AddPricesCommand();
void DeletePricesCommand();
void UpdateMarketIndexCommand();

// Reports.
void StockHistoryCommand();
void BuySellAnalysisCommand();

// Charts.
void LineChartCommand();
void BarChartCommand();
void PointFigureChartCommand();

// Auto-Entry.
void CompuServeImportCommand();
void UserDefinedImportCommand();

}  // namespace vantrel
