// The analysis over all stocks and its report texts.
#include "reports/advice_table.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "db/database.h"
#include "db/price_order.h"
#include "db/record_io.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "reports/history_format.h"

namespace vantrel {
namespace {

// Every whole record of a price file in one read into `buffer` (kept between files), in date
// order as every reader sees them; 'H' when the file cannot be read.
AdviceCode adviceForFile(const std::string& path, std::vector<std::uint8_t>& buffer) {
    const PriceBlockRead read = readPriceBlock(path, buffer);
    if (read.code != 0 || !read.whole) return 'H';
    const std::span<const std::uint8_t> bytes = read.records;
    if (!PricesInDateOrder(bytes)) return adviceForFileBytes(PricesSortedByDate(bytes));
    return adviceForFileBytes(bytes);
}

AdviceCode adviceForStock(const std::string& dataPath, const StockEntry& stock,
                          std::vector<std::uint8_t>& buffer) {
    if (!NamesFileInDataFolder(stock.Ticker)) return 'H';
    return adviceForFile(PriceFileNameIn(dataPath, stock.Ticker), buffer);
}

// The rows' advice, worked out by a few threads that take the stocks in order; the caller
// waits for each row in turn.
class ParallelAdvice {
  public:
    // Holds references to the path and the stocks, so both must outlive this object. The threads
    // start in the body, once done_ has its full size and the other members are ready.
    ParallelAdvice(const std::string& dataPath, const std::vector<StockEntry>& stocks,
                   unsigned threads)
        : dataPath_(dataPath), stocks_(stocks), done_(stocks.size(), '\0') {
        for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
    }
    ~ParallelAdvice() {
        // There is no early stop: the workers end only when each row has been taken, so
        // destruction waits for the whole list even if the caller gives up midway.
        for (std::thread& w : workers_) w.join();
    }

    AdviceCode waitFor(std::size_t row) {
        std::unique_lock lock(mutex_);
        // '\0' marks a row that is not worked out yet, so it can never serve as an advice code; a
        // row given it would be waited for without end.
        ready_.wait(lock, [&] { return done_[row] != '\0'; });
        return done_[row];
    }

  private:
    void work() {
        // One buffer per thread, reused for each file that thread reads, so no lock is needed
        // around the reading.
        std::vector<std::uint8_t> buffer;
        for (;;) {
            std::size_t row;
            {
                // The lock covers only the taking of a row number; each row goes to exactly one
                // worker, and the slow file work runs outside it.
                std::lock_guard lock(mutex_);
                if (next_ >= stocks_.size()) return;
                row = next_++;
            }
            const AdviceCode code = adviceForStock(dataPath_, stocks_[row], buffer);
            {
                std::lock_guard lock(mutex_);
                done_[row] = code;
            }
            // Sent after the lock is released, so the woken caller can take it at once. The caller
            // checks its own row again, since rows may finish out of order.
            ready_.notify_all();
        }
    }

    const std::string& dataPath_;
    const std::vector<StockEntry>& stocks_;
    std::vector<AdviceCode> done_;
    std::size_t next_ = 0;
    std::mutex mutex_;
    std::condition_variable ready_;
    // Declared last, so that the members the threads use are constructed before it.
    std::vector<std::thread> workers_;
};

unsigned threadsFor(unsigned asked, std::size_t stocks) {
    // hardware_concurrency() may answer 0 when it does not know, which becomes 1. Left to choose,
    // 2 cores give 2 threads and 16 give 4; a number asked for is not capped.
    unsigned n =
        asked != 0 ? asked : std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    // This overrides the caller too: 8 threads asked for 63 stocks gives 1, for 64 stocks 8.
    if (stocks < 64) n = 1;  // not worth starting threads for
    return n;
}

}  // namespace

std::string_view AdviceText(AdviceCode code) {
    switch (code) {
        case 'B':
            return "BUY      ";
        case 'S':
            return "SELL     ";
        case 'U':
            return "CONS BUY ";
        case 'D':
            return "CONS SELL";
        // Any code not listed above reads as HOLD, including the '#' a fresh AdviceEntry starts
        // with.
        default:
            return "HOLD     ";
    }
}

std::string AdviceLine(const AdviceEntry& entry) {
    return padBlanks(entry.Name, StockEntry::NameCapacity) + "     " +
           padBlanks(entry.Ticker, StockEntry::TickerCapacity) + "     " +
           std::string(AdviceText(entry.Advice));
}

AdviceTable analyseStocks(const std::string& dataPath, const std::vector<StockEntry>& stocks,
                          const AdviceProgress& progress, unsigned threads) {
    AdviceTable table;
    table.reserve(stocks.size());
    const unsigned n = threadsFor(threads, stocks.size());
    std::vector<std::uint8_t> buffer;
    std::optional<ParallelAdvice> parallel;
    // With one thread no worker is started, and the files are read in the loop below on the
    // calling thread.
    if (n > 1) parallel.emplace(dataPath, stocks, n);
    for (std::size_t i = 0; i < stocks.size(); ++i) {
        // With several threads the number tells which row is waited for next; that stock may
        // already be worked out.
        if (progress) progress(i + 1, stocks.size());
        AdviceEntry row{stocks[i].Name, stocks[i].Ticker, 'H'};
        // Waiting row by row keeps the table in the order of the stocks, whichever worker finishes
        // first.
        row.Advice = parallel ? parallel->waitFor(i) : adviceForStock(dataPath, stocks[i], buffer);
        table.push_back(std::move(row));
    }
    // Leaving the function destroys `parallel`, which joins its threads before the caller gets the
    // table.
    return table;
}

std::vector<std::string> PrintAdviceHeader(int page) {
    return {"                   Page " + std::to_string(page),
            "",
            "        Vantrel - Buy/Sell Analysis",
            "        =====================================",
            "",
            "Stock Name                         Ticker  Advice",
            "------------------------------     ------  ------------"};
}

// For 48 rows the result has 64 lines: 7 of header, 47 rows and a form feed, then 7 of header, 1
// row and a form feed. An empty table gives 8, the header and its form feed.
std::vector<std::string> printedAdviceReport(const AdviceTable& table) {
    std::vector<std::string> out;
    int page = 1;
    // Captures by reference, so it prints the page number as it stands at the call; `page` must be
    // raised first.
    auto header = [&] {
        std::vector<std::string> h = PrintAdviceHeader(page);
        out.insert(out.end(), h.begin(), h.end());
    };
    header();
    int lines = 0;
    for (const AdviceEntry& row : table) {
        out.push_back(AdviceLine(row));
        if (++lines == kAdviceLinesPerPage) {
            out.emplace_back(kFormFeedLine);
            ++page;
            header();
            lines = 0;
        }
    }
    out.emplace_back(kFormFeedLine);
    return out;
}

}  // namespace vantrel
