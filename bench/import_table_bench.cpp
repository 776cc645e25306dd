// The imports of the full-size table, each against writing the same records straight into the
// same files: one write of 39 bytes per record, the files opened once, and one fsync per file.
// A CompuServe file of 200,000 quotes over 1,000 tickers, newest day first, into an empty data
// folder and into stocks that already hold 2,520 days; and a comma-separated file of one stock's
// 100,000 days. Each pair starts from the same files, written and flushed before the clock starts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/dates.h"
#include "full_size_database.h"
#include "import/quote_import.h"
#include "paired_runs.h"

namespace vantrel::bench {
namespace {

constexpr int kPairs = 3;
constexpr int kTickers = 1000;
constexpr int kImportDays = 200;

struct Quote {
    int ticker;
    std::string record;  // encoded
};

// A folder made fresh: empty, or with each of the first `tickers` stocks holding `held`.
std::string freshFolder(const std::string& name, int tickers, const std::string& held) {
    const std::string folder = benchScratch() + name + "/";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    for (int t = 0; t < tickers && !held.empty(); ++t)
        std::ofstream(folder + "T" + std::to_string(t) + ".pce", std::ios::binary) << held;
    ::sync();
    return folder;
}

// The reference: every record written with one write to its ticker's file, then each flushed.
double writeDirectly(const std::string& folder, int tickers, const std::vector<Quote>& quotes) {
    return secondsOf([&] {
        std::vector<int> fds;
        for (int t = 0; t < tickers; ++t)
            fds.push_back(::open((folder + "T" + std::to_string(t) + ".pce").c_str(),
                                 O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        for (const Quote& q : quotes)
            if (::write(fds[q.ticker], q.record.data(), q.record.size()) != 39) std::abort();
        for (int fd : fds) {
            if (::fsync(fd) != 0) std::abort();
            ::close(fd);
        }
    });
}

std::string compuServeLine(const std::string& ticker, const std::string& date) {
    std::string line(73, ' ');
    auto put = [&line](std::size_t column, const std::string& text) {
        line.replace(column - 1, text.size(), text);
    };
    put(2, ticker);
    put(10, "1000");
    put(19, "11");
    put(29, "9");
    put(39, "10");
    put(58, date);
    return line;
}

PriceRecord quoteRecord(std::uint16_t y, std::uint16_t m, std::uint16_t d) {
    PriceRecord r;
    r.DateText = TwoDigits(d) + "-" + TwoDigits(m) + "-" + std::to_string(y);
    r.DateSerial = MakeDateSerial(y, m, d);
    r.High = 11;
    r.Low = 9;
    r.Close = 10;
    r.Volume = 1000;
    return r;
}

std::string encoded(const PriceRecord& r) {
    const PriceRecord::Bytes b = r.encode();
    return std::string(b.begin(), b.end());
}

// 200 days of 2027 (ten months of twenty days), newest first, a line for each ticker each day.
struct CompuServeFile {
    std::string path;
    std::vector<Quote> quotes;
};
const CompuServeFile& compuServeFile() {
    static const CompuServeFile file = [] {
        CompuServeFile f;
        f.path = benchScratch() + "quotes-newest-first.cis";
        std::ofstream out(f.path, std::ios::binary);
        out << " Ticker  Volume    High      Low       Close\r\n------\r\n";
        for (int day = kImportDays - 1; day >= 0; --day) {
            const auto m = static_cast<std::uint16_t>(1 + day / 20);
            const auto d = static_cast<std::uint16_t>(1 + day % 20);
            const std::string date = TwoDigits(m) + "/" + TwoDigits(d);
            const std::string record = encoded(quoteRecord(2027, m, d));
            for (int t = 0; t < kTickers; ++t) {
                out << compuServeLine("T" + std::to_string(t), date) << "\r\n";
                f.quotes.push_back({t, record});
            }
        }
        return f;
    }();
    return file;
}

ImportOptions compuServeOptions(const std::string& folder) {
    ImportOptions o;
    o.format = ImportFormat::CompuServe;
    o.dataPath = folder;
    o.today = platform::CalendarDate{2027, 12, 31};
    return o;
}

double importSeconds(const std::string& file, const ImportOptions& options, std::int64_t expected) {
    ImportResult r;
    const double s = secondsOf([&] { r = importQuoteFile(file, options); });
    if (r.added != expected || r.ioError != 0) std::abort();
    return s;
}

void compuServePairs(TableLine& line, const std::string& held) {
    const CompuServeFile& file = compuServeFile();
    runPairs(
        line, kPairs,
        [&] {
            return writeDirectly(freshFolder("cis-direct", kTickers, held), kTickers, file.quotes);
        },
        [&] {
            const std::string folder = freshFolder("cis-import", kTickers, held);
            return importSeconds(file.path, compuServeOptions(folder),
                                 static_cast<std::int64_t>(file.quotes.size()));
        });
}

void BM_CompuServeImportNewestFirst(benchmark::State& state) {
    TableLine line("CompuServe import, 200,000 lines / 1,000 tickers, newest first",
                   "one write of 39 bytes per record + fsync per file", "<= 2 x");
    for (auto _ : state) compuServePairs(line, "");
    reportLine(state, std::move(line));
}
BENCHMARK(BM_CompuServeImportNewestFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CompuServeImportIntoStocksHolding2520Days(benchmark::State& state) {
    const std::string held = encodedRecords(generatedPrices(kFullSizeDays, 0));
    TableLine line("CompuServe import, the same, into stocks holding 2,520 days",
                   "one write of 39 bytes per record + fsync per file", "<= 2 x");
    for (auto _ : state) compuServePairs(line, held);
    reportLine(state, std::move(line));
}
BENCHMARK(BM_CompuServeImportIntoStocksHolding2520Days)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CsvImportOfOneStock(benchmark::State& state) {
    constexpr int kLines = 100000;
    const std::string file = benchScratch() + "one-stock.csv";
    std::vector<Quote> quotes;
    {
        std::ofstream out(file, std::ios::binary);
        out << "Date,High,Low,Close,Volume\n";
        const double first = MakeDateSerial(1900, 1, 1);
        for (int i = 0; i < kLines; ++i) {
            const CalendarDay day = *DateOfSerial(first + i);
            out << day.year << '-' << TwoDigits(day.month) << '-' << TwoDigits(day.day)
                << ",11,9,10,1000\n";
            quotes.push_back({0, encoded(quoteRecord(day.year, day.month, day.day))});
        }
    }
    TableLine line("CSV import of one stock, 100,000 lines", "the same", "<= 2 x");
    for (auto _ : state) {
        runPairs(
            line, kPairs,
            [&] { return writeDirectly(freshFolder("csv-direct", 1, ""), 1, quotes); },
            [&] {
                ImportOptions o;
                o.format = ImportFormat::UserLayout;
                o.layout = {"YYYY-MM-DD", "1", "", "2", "3", "4", "5", UserLayout::CommaDelimited};
                o.oneStockTicker = "T0";
                o.dataPath = freshFolder("csv-import", 1, "");
                return importSeconds(file, o, kLines);
            });
    }
    reportLine(state, std::move(line));
}
BENCHMARK(BM_CsvImportOfOneStock)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel::bench
