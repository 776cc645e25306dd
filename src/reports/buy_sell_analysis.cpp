// BuySellAnalysisCommand.
#include "reports/buy_sell_analysis.h"

#include <string>
#include <vector>

#include "db/checked_open.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/program_state.h"
#include "dialogs/message_box.h"
#include "dialogs/pick_list.h"
#include "dialogs/wait_box.h"
#include "platform/io_result.h"
#include "platform/memory.h"
#include "reports/advice_table.h"
#include "reports/print_job.h"
#include "ui/application.h"

namespace vantrel {
namespace {

constexpr const char* kAnalysingWords = "Now analysing stock number";
// The table's size in the record layout: 1500 rows of name, ticker and advice.
constexpr std::size_t kAdviceTableBytes = 1500 * 39;

// Writes "i of N" straight onto the screen after the words of the wait box, in black on the
// box's grey (on magenta with the second palette), and shows it at once: no loop runs while
// the analysis works.
void showProgress(ui::Application* app, std::uint16_t colourChoice, std::size_t number,
                  std::size_t count) {
    if (!app) return;
    const std::optional<ui::Point> at = WaitBoxPlaceAfter(app, kAnalysingWords);
    if (!at) return;
    app->flush();  // whatever the views still have to paint comes first
    const ui::Attr attr = colourChoice == 1 ? ui::makeAttr(0, 5) : ui::makeAttr(0, 7);
    const std::string text = std::to_string(number) + " of " + std::to_string(count);
    ui::ScreenBuffer& screen = app->screen();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x = at->x + static_cast<int>(i);
        if (!screen.inside(x, at->y)) break;
        screen.at(x, at->y) = ui::Cell{static_cast<std::uint8_t>(text[i]), attr};
    }
    app->flush();
}

// The stocks of the index (records 1 to the end), or nothing after reporting a damaged index.
std::optional<std::vector<StockEntry>> readStocks(Session& session) {
    std::int64_t count = 0;
    if (platform::IoResult opened = OpenIndexForList(session.State, 1, count); !opened) {
        CheckIO(session.State, opened);
        return std::nullopt;
    }
    StockIndexFile& index = session.State.IndexFile;
    std::vector<StockEntry> stocks;
    StockEntry entry;
    while (!index.eof() && index.read(entry)) stocks.push_back(entry);
    index.close();
    return stocks;
}

void runAnalysis(Session& session) {
    if (platform::largestFreeBlock() < kAdviceTableBytes) {
        ShowMessage(session.App, "Not enough memory to perform operation", "Out of Memory");
        return;
    }
    OpenWaitBox(session.App, "Now analysing stock number             ", "Working");
    const std::optional<std::vector<StockEntry>> stocks = readStocks(session);
    if (!stocks) return;
    const AdviceTable table =
        analyseStocks(DataPath(session.State), *stocks,
                      [app = session.App, colour = session.State.Settings.ColourChoice](
                          std::size_t n, std::size_t of) { showProgress(app, colour, n, of); });

    // As wide as its lines would make it when there are none (a database of the market index
    // alone), so that the title is not cut.
    const int lineWidth = static_cast<int>(AdviceLine(AdviceEntry{"", "", 'H'}).size());
    ViewList(
        session.App, "", "Buy/Sell Analysis", kAdviceListHeader,
        [&table](std::int16_t line) {
            if (line < 1 || static_cast<std::size_t>(line) > table.size()) return std::string();
            return AdviceLine(table[static_cast<std::size_t>(line) - 1]);
        },
        lineWidth);
    if (!AskYesNo(session.App, "Output to printer?", "Question")) return;
    if (!AskYesNo(session.App, "Is paper ready and printer on-line?", "Question")) {
        ShowMessage(session.App, "Print aborted by user...", "Printer not ready");
        return;
    }
    const platform::PrintOutcome outcome = printLines(printedAdviceReport(table));
    if (!outcome.ok()) ShowMessage(session.App, printProblemText(outcome), kPrintProblemTitle);
}

}  // namespace

void BuySellAnalysisCommand(Session& session) {
    runAnalysis(session);
}

}  // namespace vantrel
