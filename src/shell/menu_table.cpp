// The menu and status tables.
#include "shell/menu_table.h"

#include "charts/chart_commands.h"
#include "import/import_commands.h"
#include "maintain/add_prices.h"
#include "maintain/add_stock.h"
#include "maintain/adjust_for_split.h"
#include "maintain/change_prices.h"
#include "maintain/delete_prices.h"
#include "maintain/delete_stock.h"
#include "maintain/market_index_update.h"
#include "maintain/sort_order.h"
#include "reports/buy_sell_analysis.h"
#include "reports/stock_history.h"
#include "shell/about_box.h"
#include "shell/command_shell.h"
#include "shell/desk_tool_commands.h"
#include "shell/menu_framework.h"
#include "shell/system_date_command.h"
#include "ui/keys.h"

namespace vantrel {

void BuildMenus(MenuTable& table, std::uint16_t country) {
    namespace k = ui::key;
    AddSubmenu(table, "\xF0");  // ≡, the system menu
    AddMenuItem(table, "~A~bout", "", 0, AboutCommand);
    AddMenuItem(table, country == UnitedStatesCountry ? "C~o~lors" : "C~o~lours", "Alt-O", k::AltO,
                ColourOptionsCommand);
    AddMenuItem(table, "S~y~stem Date", "Alt-Y", k::AltY, SystemDateCommand);
    AddMenuItem(table, "So~r~t Order", "Alt-R", k::AltR, SortOrderCommand);
    AddSeparator(table);
    AddMenuItem(table, "~C~alculator", "Alt-1", k::Alt1, CalculatorCommand);
    AddMenuItem(table, "Cale~n~dar", "Alt-2", k::Alt2, CalendarCommand);
    AddSeparator(table);
    AddMenuItem(table, "~D~os Shell", "", 0, DosShell);
    AddMenuItem(table, "E~x~it", "Alt-X", k::AltX, marker::Quit);

    AddSubmenu(table, "~S~tocks");
    AddMenuItem(table, "~A~dd Stock", "Alt-A", k::AltA, AddStockCommand);
    AddMenuItem(table, "~D~elete Stock", "Alt-D", k::AltD, DeleteStockCommand);
    AddSeparator(table);
    AddMenuItem(table, "Add ~N~ew stock prices", "F5", k::F5, AddPricesCommand);
    AddMenuItem(table, "Delete Stock ~P~rices", "F6", k::F6, DeletePricesCommand);
    AddSeparator(table);
    AddMenuItem(table, "~U~pdate Market Index", "Alt-U", k::AltU, UpdateMarketIndexCommand);

    AddSubmenu(table, "~R~eports");
    AddMenuItem(table, "~S~tock History", "F7", k::F7, StockHistoryCommand);
    AddMenuItem(table, "~B~uy/Sell Analysis", "F8", k::F8, BuySellAnalysisCommand);

    AddSubmenu(table, "~C~harts");
    AddMenuItem(table, "~L~ine", "Alt-L", k::AltL, LineChartCommand);
    AddMenuItem(table, "~B~ar", "Alt-B", k::AltB, BarChartCommand);
    AddMenuItem(table, "~P~oint & Figure", "Alt-P", k::AltP, PointFigureChartCommand);

    AddSubmenu(table, "~A~uto-Entry");
    AddMenuItem(table, "~C~ompuServe", "Alt-3", k::Alt3, CompuServeImportCommand);
    AddMenuItem(table, "~U~ser Defined", "Alt-4", k::Alt4, UserDefinedImportCommand);
    AddMenuItem(table, "C~S~V File", "Alt-5", k::Alt5, CsvFileImportCommand);
    AddMenuItem(table, "~F~etch Prices", "Alt-6", k::Alt6, FetchPricesCommand);
}

void BuildStatusLine(MenuTable& table) {
    namespace k = ui::key;
    AddStatusKey(table, "~F10~ Menu", k::F10, marker::Menu);
    AddStatusKey(table, "~F1~ Help", k::F1, marker::Help);
    AddStatusKey(table, "~Alt-F3~ Close", k::AltF3, marker::Close);
    AddStatusKey(table, "~Alt-X~ Exit", k::AltX, marker::Quit);
}

void BuildAddedMenuItems(MenuTable& table) {
    constexpr std::size_t kStocksMenu = 1;
    constexpr std::size_t kAfterDeletePrices = 5;  // Add, Delete, -, Add prices, Delete prices
    InsertMenuItem(table, kStocksMenu, kAfterDeletePrices, "~C~hange Prices", "", 0,
                   ChangePricesCommand);
    InsertMenuItem(table, kStocksMenu, kAfterDeletePrices + 1, "Adjust for ~S~plit", "", 0,
                   AdjustForSplitCommand);
}

}  // namespace vantrel
