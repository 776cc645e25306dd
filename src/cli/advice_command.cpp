// `vantrel advice`: the buy/sell analysis of every stock, one line each.
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/text_output.h"
#include "reports/advice_table.h"

namespace vantrel::cli {
namespace {

std::string trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// A comma-separated field: quoted when it holds a comma or a quote.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

int runAdvice(const Invocation& inv, CommandIo& io) {
    DatabaseOpening opening = OpenDatabase();
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;
    const std::vector<StockEntry> stocks(db.entries.begin() + 1, db.entries.end());
    const AdviceTable table = analyseStocks(db.dataDir, stocks, {});
    const bool csv = inv.flags.count("--csv") != 0;
    if (!csv) io.out << kAdviceListHeader << "\n";
    for (const AdviceEntry& e : table) {
        if (csv) {
            io.out << csvField(ShownText(trimmed(e.Ticker))) << ","
                   << csvField(ShownText(trimmed(e.Name))) << "," << trimmed(AdviceText(e.Advice))
                   << "\n";
        } else {
            io.out << ShownText(trimmed(AdviceLine(e))) << "\n";
        }
    }
    return kExitOk;
}

}  // namespace

CommandSpec AdviceCommandSpec() {
    return CommandSpec{
        .name = "advice",
        .synopsis = "[--csv]",
        .summary = "show the buy/sell analysis of every stock",
        .details = {"One line per stock: its name, ticker and advice (HOLD, BUY, SELL, CONS BUY,",
                    "CONS SELL), the same advice as the menu's Buy/Sell Analysis. A stock with too",
                    "few prices, or a damaged price file, gets HOLD."},
        .options = {{"--csv", "", "ticker,name,advice lines"}},
        .leastOperands = 0,
        .mostOperands = 0,
        .run = runAdvice,
    };
}

}  // namespace vantrel::cli
