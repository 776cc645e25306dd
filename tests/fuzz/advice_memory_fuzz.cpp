// The advice memory of `advice --changed`, read as the command reads it, and written for a
// table of stocks taken from the input. Input: a count of stocks (0 to 15), each an advice
// byte and a ticker of 6 bytes, then the memory file. Must hold: what is read holds no line
// ends, no empty ticker or advice and no tab in a ticker; the changes are rows of the table in
// its order; and a memory written for a table, read back, tells no change for
// that table's stocks.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "cli/advice_memory.h"
#include "cli/output_format.h"
#include "db/text_field.h"
#include "fuzz_support.h"
#include "reports/advice_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace cli = vantrel::cli;
    vantrel::fuzz::FuzzInput in(data, size);
    vantrel::AdviceTable table;
    const int stocks = in.byte() % 16;
    for (int i = 0; i < stocks; ++i) {
        vantrel::AdviceEntry e;
        e.Advice = "HBSUD#"[in.byte() % 6];
        e.Ticker = std::string(in.bytes(6));
        e.Name = "Stock " + std::to_string(i);
        table.push_back(e);
    }
    const std::string_view file = in.rest();

    const cli::AdviceMemory memory = cli::ParseAdviceMemory(file);
    for (const auto& [ticker, advice] : memory) {
        FUZZ_CHECK(!ticker.empty() && !advice.empty());
        FUZZ_CHECK(ticker.find_first_of("\t\n") == std::string::npos);
        FUZZ_CHECK(advice.find('\n') == std::string::npos);
    }
    const std::vector<cli::AdviceChange> changes = cli::ChangedAdvice(table, memory);
    FUZZ_CHECK(changes.size() <= table.size());
    std::size_t row = 0;
    for (const cli::AdviceChange& c : changes) {
        while (row < table.size() && table[row].Ticker != c.entry.Ticker) ++row;
        FUZZ_CHECK(row < table.size());
        FUZZ_CHECK(!c.previous || *c.previous != cli::AdviceWord(c.entry.Advice));
        ++row;
    }

    const std::string written = cli::AdviceMemoryText(table);
    FUZZ_CHECK(written.starts_with(std::string(cli::AdviceMemoryHeader) + "\n"));
    const cli::AdviceMemory reread = cli::ParseAdviceMemory(written);
    FUZZ_CHECK(reread.size() <= table.size());
    // The memory's name of a stock: its ticker without the filling blanks, control characters
    // as \xHH. Two stocks of one name (a ticker twice in a damaged index, or a ticker holding
    // "\x09" beside one holding a tab) share one line, so only stocks of a name of their own
    // must read back unchanged; a ticker of blanks alone names nothing the memory could keep.
    std::map<std::string, int> names;
    for (const vantrel::AdviceEntry& e : table)
        ++names[cli::EscapedControls(vantrel::trimTrailingBlanks(e.Ticker))];
    for (const cli::AdviceChange& c : cli::ChangedAdvice(table, reread)) {
        const std::string name = cli::EscapedControls(vantrel::trimTrailingBlanks(c.entry.Ticker));
        FUZZ_CHECK(name.empty() || names[name] > 1);
    }
    return 0;
}
