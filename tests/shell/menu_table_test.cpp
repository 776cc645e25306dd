// The menu and status tables as the program builds them: texts, shortcuts, keys, help contexts
// and command numbers, and the procedure behind every command.
#include "shell/menu_table.h"

#include <gtest/gtest.h>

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
#include "shell_fixture.h"
#include "ui/event.h"

namespace vantrel {
namespace {

// Keeps the expected menus as plain data and compares them field by field with what
// test::BuiltMenus puts into the shared Framework(). A row names its pull-down by index, and its
// position there is its rank among the rows of the same pull-down, so the order of rows matters.
// Titles, entries, separators and status keys draw on one running counter, which ties the help
// contexts and command numbers to that order. Each test builds its menus first and reads the
// framework only while that object lives.
struct EntryRow {
    std::size_t pulldown;
    const char* text;  // "" for a separator
    const char* shortcut;
    ui::KeyCode key;
    std::uint16_t helpCtx;
    std::uint16_t command;
    CommandProc proc;  // nullptr for a separator or a standard command
};

const EntryRow kEntries[] = {
    {0, "~A~bout", "", 0, 2, 102, AboutCommand},
    {0, "C~o~lors", "Alt-O", 0x1800, 3, 103, ColourOptionsCommand},
    {0, "S~y~stem Date", "Alt-Y", 0x1500, 4, 104, SystemDateCommand},
    {0, "So~r~t Order", "Alt-R", 0x1300, 5, 105, SortOrderCommand},
    {0, "", "", 0, 0, 0, nullptr},
    {0, "~C~alculator", "Alt-1", 0x7800, 7, 107, CalculatorCommand},
    {0, "Cale~n~dar", "Alt-2", 0x7900, 8, 108, CalendarCommand},
    {0, "", "", 0, 0, 0, nullptr},
    {0, "~D~os Shell", "", 0, 10, 110, DosShell},
    {0, "E~x~it", "Alt-X", 0x2D00, 11, 1, nullptr},
    {1, "~A~dd Stock", "Alt-A", 0x1E00, 13, 113, AddStockCommand},
    {1, "~D~elete Stock", "Alt-D", 0x2000, 14, 114, DeleteStockCommand},
    {1, "", "", 0, 0, 0, nullptr},
    {1, "Add ~N~ew stock prices", "F5", 0x3F00, 16, 116, AddPricesCommand},
    {1, "Delete Stock ~P~rices", "F6", 0x4000, 17, 117, DeletePricesCommand},
    // Added after the table: the next contexts after the status keys, the table's stay.
    {1, "~C~hange Prices", "", 0, 36, 136, ChangePricesCommand},
    {1, "Adjust for ~S~plit", "", 0, 37, 137, AdjustForSplitCommand},
    {1, "", "", 0, 0, 0, nullptr},
    {1, "~U~pdate Market Index", "Alt-U", 0x1600, 19, 119, UpdateMarketIndexCommand},
    {2, "~S~tock History", "F7", 0x4100, 21, 121, StockHistoryCommand},
    {2, "~B~uy/Sell Analysis", "F8", 0x4200, 22, 122, BuySellAnalysisCommand},
    {3, "~L~ine", "Alt-L", 0x2600, 24, 124, LineChartCommand},
    {3, "~B~ar", "Alt-B", 0x3000, 25, 125, BarChartCommand},
    {3, "~P~oint & Figure", "Alt-P", 0x1900, 26, 126, PointFigureChartCommand},
    {4, "~C~ompuServe", "Alt-3", 0x7A00, 28, 128, CompuServeImportCommand},
    {4, "~U~ser Defined", "Alt-4", 0x7B00, 29, 129, UserDefinedImportCommand},
    {4, "C~S~V File", "Alt-5", 0x7C00, 30, 130, CsvFileImportCommand},
    {4, "~F~etch Prices", "Alt-6", 0x7D00, 31, 131, FetchPricesCommand},
};

TEST(MenuTable, PulldownsInOrderWithTheirHelpContexts) {
    test::BuiltMenus menus;
    const ui::Menu& m = menus.table.Menus;
    ASSERT_EQ(m.size(), 5u);
    const char* titles[] = {"\xF0", "~S~tocks", "~R~eports", "~C~harts", "~A~uto-Entry"};
    const std::uint16_t contexts[] = {1, 12, 20, 23, 27};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m[i].title, titles[i]);
        EXPECT_EQ(m[i].helpCtx, contexts[i]) << titles[i];
    }
}

TEST(MenuTable, EveryEntryAsTheTableGivesIt) {
    test::BuiltMenus menus;
    const ui::Menu& m = menus.table.Menus;
    std::vector<std::size_t> seen(m.size(), 0);
    for (const EntryRow& row : kEntries) {
        ASSERT_LT(row.pulldown, m.size());
        std::size_t i = seen[row.pulldown]++;
        ASSERT_LT(i, m[row.pulldown].items.size()) << row.text;
        const ui::MenuItem& item = m[row.pulldown].items[i];
        SCOPED_TRACE(row.text);
        EXPECT_EQ(item.text, row.text);
        EXPECT_EQ(item.shortcutText, row.shortcut);
        EXPECT_EQ(item.key, row.key);
        EXPECT_EQ(item.helpCtx, row.helpCtx);
        EXPECT_EQ(item.command, row.command);
        EXPECT_FALSE(item.disabled);
        if (row.proc) {
            EXPECT_EQ(FindCommandProc(menus.table, row.command), row.proc);
        }
    }
    for (std::size_t p = 0; p < m.size(); ++p) EXPECT_EQ(seen[p], m[p].items.size());
}

TEST(MenuTable, StatusKeysContinueTheCounterAndCarryStandardCommands) {
    test::BuiltMenus menus;
    const auto& keys = menus.table.StatusKeys;
    ASSERT_EQ(keys.size(), 4u);
    struct Row {
        const char* text;
        ui::KeyCode key;
        std::uint16_t command;
    } rows[] = {{"~F10~ Menu", 0x4400, ui::cm::Menu},
                {"~F1~ Help", 0x3B00, ui::cm::Help},
                {"~Alt-F3~ Close", 0x6A00, ui::cm::Close},
                {"~Alt-X~ Exit", 0x2D00, ui::cm::Quit}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(keys[i].text, rows[i].text);
        EXPECT_EQ(keys[i].key, rows[i].key);
        EXPECT_EQ(keys[i].command, rows[i].command);
    }
    // The status keys end at 35; the two entries added after the table follow them.
    EXPECT_EQ(menus.table.EntryCounter, 37);
    // Only the program's own procedures are bound: 23 entries, no marker.
    EXPECT_EQ(menus.table.Commands.size(), 23u);
    for (const CommandBinding& b : menus.table.Commands) EXPECT_GE(b.Command, 102);
}

TEST(MenuTable, ColourEntrySpelledByCountry) {
    struct Case {
        std::uint16_t country;
        const char* text;
    } cases[] = {{28, "C~o~lors"},
                 {5, "C~o~lours"},
                 {27, "C~o~lours"},
                 {0, "C~o~lours"},
                 {65535, "C~o~lours"}};
    for (const Case& c : cases) {
        test::BuiltMenus menus(c.country);
        EXPECT_EQ(menus.table.Menus[0].items[1].text, c.text) << c.country;
    }
}

}  // namespace
}  // namespace vantrel
