// The Sort Order command in headless sessions: the dialog, the saved setting and the
// re-index that follows.
#include "maintain/sort_order.h"

#include <filesystem>

#include "db/program_state.h"
#include "db/session.h"
#include "db/text_field.h"
#include "platform/io_result.h"
#include "session_fixture.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class SortOrderSession : public MaintainSession {
  protected:
    SortOrderSession() {
        // Names and tickers sort the other way round.
        writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Zinc", "AAA"),
                    StockEntry::padded("apple", "ZZZ"), StockEntry::padded("Mango", "MMM")});
        StartupSettings s = session.State.Settings;
        s.ColourChoice = 3;  // a setting the command must keep
        auto b = s.encode();
        writeFileBytes(dir.prefix() + "startup.dat", std::string(b.begin(), b.end()));
    }
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const auto& e : readIndex()) out.push_back(trimTrailingBlanks(e.Ticker));
        return out;
    }
    StartupSettings stored() const {
        std::string bytes = readFileBytes(dir.prefix() + "startup.dat");
        StartupSettings::Bytes b{};
        std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
        return StartupSettings::decode(b);
    }
};

TEST_F(SortOrderSession, TickerCodeIsSavedAndReordersTheStocksThenStockNameBack) {
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Sort Order")) << t.dump();
        EXPECT_TRUE(t.contains("Sort stocks by:"));
        EXPECT_TRUE(t.contains("Stock Name"));
        EXPECT_TRUE(t.contains("Ticker Code"));
    });
    term.keys("Down Enter");
    SortOrderCommand(session);
    EXPECT_EQ(session.State.Settings.SortOrder, 'T');
    EXPECT_EQ(stored().SortOrder, 'T');
    EXPECT_EQ(stored().ColourChoice, 3);
    EXPECT_EQ(order(), (std::vector<std::string>{"######", "AAA", "MMM", "ZZZ"}));

    term.keys("Up Enter");  // the dialog opens on "Ticker Code" now
    SortOrderCommand(session);
    EXPECT_EQ(stored().SortOrder, 'N');
    // By name, case ignored: apple, Mango, Zinc.
    EXPECT_EQ(order(), (std::vector<std::string>{"######", "ZZZ", "MMM", "AAA"}));
}

TEST_F(SortOrderSession, OkWithTheSameOrderStillReindexes) {
    term.keys("Enter");
    SortOrderCommand(session);
    EXPECT_EQ(order(), (std::vector<std::string>{"######", "ZZZ", "MMM", "AAA"}));
}

TEST_F(SortOrderSession, AMissingStartupFileIsReportedAndNothingIsWritten) {
    // The settings are not made anew from memory, and the index keeps its order.
    fs::remove(dir.prefix() + "startup.dat");
    const std::string index = readFileBytes(data() + "stock.idx");
    term.keys("Down Enter");
    seeAndClose("*** I/O Error #2 : File Not Found", "Error");
    SortOrderCommand(session);
    EXPECT_TRUE(term.scriptDone()) << "the error box was not shown";
    EXPECT_FALSE(fs::exists(dir.prefix() + "startup.dat"));
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), index);
    EXPECT_EQ(session.State.Settings.SortOrder, 'N');
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        if (!e.is_directory()) left.push_back(e.path().filename().string());
    }
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(SortOrderSession, CancelChangesNothing) {
    const std::string index = readFileBytes(data() + "stock.idx");
    const std::string settings = readFileBytes(dir.prefix() + "startup.dat");
    term.keys("Down Esc");
    SortOrderCommand(session);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), index);
    EXPECT_EQ(readFileBytes(dir.prefix() + "startup.dat"), settings);
    EXPECT_EQ(session.State.Settings.SortOrder, 'N');
}

}  // namespace
}  // namespace vantrel::test
