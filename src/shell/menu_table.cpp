// The menu and status tables.
#include "shell/menu_table.h"

#include "charts/chart_commands.h"
#include "import/import_commands.h"
#include "maintain/add_prices.h"
#include "maintain/add_stock.h"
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

void BuildMenus(std::uint16_t country) {
    namespace k = ui::key;
    AddSubmenu("\xF0");  // ≡, the system menu
    AddMenuItem("~A~bout", "", 0, AboutCommand);
    AddMenuItem(country == UnitedStatesCountry ? "C~o~lors" : "C~o~lours", "Alt-O", k::AltO,
                ColourOptionsCommand);
    AddMenuItem("S~y~stem Date", "Alt-Y", k::AltY, SystemDateCommand);
    AddMenuItem("So~r~t Order", "Alt-R", k::AltR, SortOrderCommand);
    AddSeparator();
    AddMenuItem("~C~alculator", "Alt-1", k::Alt1, CalculatorCommand);
    AddMenuItem("Cale~n~dar", "Alt-2", k::Alt2, CalendarCommand);
    AddSeparator();
    AddMenuItem("~D~os Shell", "", 0, DosShell);
    AddMenuItem("E~x~it", "Alt-X", k::AltX, marker::Quit);

    AddSubmenu("~S~tocks");
    AddMenuItem("~A~dd Stock", "Alt-A", k::AltA, AddStockCommand);
    AddMenuItem("~D~elete Stock", "Alt-D", k::AltD, DeleteStockCommand);
    AddSeparator();
    AddMenuItem("Add ~N~ew stock prices", "F5", k::F5, AddPricesCommand);
    AddMenuItem("Delete Stock ~P~rices", "F6", k::F6, DeletePricesCommand);
    AddSeparator();
    AddMenuItem("~U~pdate Market Index", "Alt-U", k::AltU, UpdateMarketIndexCommand);

    AddSubmenu("~R~eports");
    AddMenuItem("~S~tock History", "F7", k::F7, StockHistoryCommand);
    AddMenuItem("~B~uy/Sell Analysis", "F8", k::F8, BuySellAnalysisCommand);

    AddSubmenu("~C~harts");
    AddMenuItem("~L~ine", "Alt-L", k::AltL, LineChartCommand);
    AddMenuItem("~B~ar", "Alt-B", k::AltB, BarChartCommand);
    AddMenuItem("~P~oint & Figure", "Alt-P", k::AltP, PointFigureChartCommand);

    AddSubmenu("~A~uto-Entry");
    AddMenuItem("~C~ompuServe", "Alt-3", k::Alt3, CompuServeImportCommand);
    AddMenuItem("~U~ser Defined", "Alt-4", k::Alt4, UserDefinedImportCommand);
    AddMenuItem("C~S~V File", "Alt-5", k::Alt5, CsvFileImportCommand);
    AddMenuItem("~F~etch Prices", "Alt-6", k::Alt6, FetchPricesCommand);
}

void BuildStatusLine() {
    namespace k = ui::key;
    AddStatusKey("~F10~ Menu", k::F10, marker::Menu);
    AddStatusKey("~F1~ Help", k::F1, marker::Help);
    AddStatusKey("~Alt-F3~ Close", k::AltF3, marker::Close);
    AddStatusKey("~Alt-X~ Exit", k::AltX, marker::Quit);
}

}  // namespace vantrel
