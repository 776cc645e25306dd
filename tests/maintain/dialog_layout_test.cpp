// Where the maintenance dialogs stand and what their data records hold: the bounds, titles
// and field lengths of each, and the captions where the user reads them.
#include <gtest/gtest.h>

#include "maintain/add_stock.h"
#include "maintain/market_index_update.h"
#include "maintain/price_entry_dialog.h"
#include "maintain/sort_order.h"
#include "maintain/startup_details_dialog.h"
#include "ui/application.h"
#include "ui/dialog.h"
#include "ui_headless/headless_backend.h"

namespace vantrel::test {
namespace {

struct Caption {
    int x, y;  // on the screen: the desktop starts on row 1
    const char* text;
};

struct LayoutCase {
    const char* title;
    std::unique_ptr<ui::Dialog> (*make)();
    ui::Rect bounds;
    std::size_t dataSize;  // one length byte and the characters of each field, 2 per cluster
    std::vector<Caption> captions;
};

TEST(MaintainDialogs, StandWhereTheyShouldWithTheirFieldLengths) {
    const LayoutCase cases[] = {
        {"Add new stock",
         [] { return MakeAddStockDialog({}); },
         ui::Rect(19, 1, 58, 13),
         31 + 7,
         {{23, 4, "Stock Name"}, {23, 7, "Ticker Code"}}},
        {"Add New Stock Prices",
         [] { return MakePriceEntryDialog({}); },
         ui::Rect(19, 3, 58, 18),
         9 + 9 + 9 + 11,
         {{22, 6, "Day's High"},
          {44, 6, "Day's Low"},
          {22, 10, "Day's Close"},
          {44, 10, "Volume"}}},
        {"Update Market Index",
         [] { return MakeMarketIndexDialog(""); },
         ui::Rect(10, 4, 42, 14),
         22,
         {{16, 7, "Today's Index Value"}}},
        {"Sort Order",
         [] { return MakeSortOrderDialog('N'); },
         ui::Rect(25, 3, 52, 16),
         2,
         {{30, 6, "Sort stocks by:"}}},
        {"Set Start-up Details",
         [] {
             return MakeStartupDetailsDialog({"", 0});
         },
         ui::Rect(5, 1, 71, 22),
         91 + 2,
         {{9, 4, "Path for data files"}, {9, 7, "Country:"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ui::HeadlessBackend term(80, 25);
        ui::Application app(term);
        auto dialog = c.make();
        EXPECT_EQ(dialog->bounds(), c.bounds);
        EXPECT_EQ(dialog->dataSize(), c.dataSize);
        term.expect([&c](ui::HeadlessBackend& t) {
            EXPECT_NE(t.row(c.bounds.a.y + 1).find(c.title), std::string::npos) << t.dump();
            for (const auto& cap : c.captions) {
                EXPECT_EQ(t.text(cap.x, cap.y, static_cast<int>(std::string(cap.text).size())),
                          cap.text)
                    << t.dump();
            }
        });
        app.execDialog(*dialog);
    }
}

}  // namespace
}  // namespace vantrel::test
