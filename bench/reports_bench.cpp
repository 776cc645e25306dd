// Speed of the buy/sell analysis at the largest database: 1,499 stocks of 2,520 days each
// (about 141 MB of price files, made by a seeded generator, so the same every run). The whole
// analysis is timed against reading the same files once with `cat` to /dev/null (warm cache),
// in the same run, and the ratio of the two is reported (the goal is at most 1.0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "db/price_record.h"
#include "db/stock_entry.h"
#include "reports/advice_table.h"
#include "reports/history_lines.h"

namespace {

using namespace vantrel;

constexpr int kStocks = 1499;
constexpr int kDays = 2520;

// The generated database, made once per run in a temporary folder.
struct BigDatabase {
    BigDatabase() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "vantrel-rbench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) return;
        path = tmpl + "/";
        std::mt19937 rng(20240601);
        std::normal_distribution<double> step(0.0, 0.02);
        std::uniform_int_distribution<std::int32_t> volume(100'000, 5'000'000);
        std::string bytes;
        for (int s = 0; s < kStocks; ++s) {
            const std::string ticker = "T" + std::to_string(s);
            stocks.push_back(StockEntry::padded("Stock number " + std::to_string(s), ticker));
            bytes.clear();
            double close = 10.0 + s % 90;
            for (int d = 0; d < kDays; ++d) {
                close = std::max(0.05, close * (1.0 + step(rng)));
                PriceRecord r;
                r.DateText = "01-01-1990";
                r.DateSerial = 3650 + d;
                r.High = close * 1.01;
                r.Low = close * 0.99;
                r.Close = close;
                r.Volume = volume(rng);
                const PriceRecord::Bytes b = r.encode();
                bytes.append(b.begin(), b.end());
            }
            std::ofstream(path + ticker + ".pce", std::ios::binary) << bytes;
        }
    }
    ~BigDatabase() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
    std::vector<StockEntry> stocks;
};

BigDatabase& database() {
    static BigDatabase db;
    return db;
}

double secondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double catAllPriceFiles(const std::string& path) {
    const std::string command = "cat '" + path + "'*.pce > /dev/null";
    return secondsOf([&] {
        if (std::system(command.c_str()) != 0) std::abort();
    });
}

// Each iteration: the read of every file by cat, then the whole analysis.
void BM_AnalysisAgainstReadingTheFiles(benchmark::State& state) {
    BigDatabase& db = database();
    const unsigned threads = static_cast<unsigned>(state.range(0));
    catAllPriceFiles(db.path);  // warm the cache
    double read = 0, analysis = 0;
    std::size_t told = 0;
    for (auto _ : state) {
        read += catAllPriceFiles(db.path);
        analysis += secondsOf([&] {
            AdviceTable t = analyseStocks(
                db.path, db.stocks, [&](std::size_t i, std::size_t) { told = i; }, threads);
            benchmark::DoNotOptimize(t);
        });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cat_ms"] = 1000.0 * read / n;
    state.counters["analysis_ms"] = 1000.0 * analysis / n;
    state.counters["ratio"] = analysis / read;
    state.counters["stocks"] = static_cast<double>(told);
}
BENCHMARK(BM_AnalysisAgainstReadingTheFiles)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The first page of a 32,000-day history list: one block read and 15 lines formatted.
void BM_HistoryFirstPageOf32000Days(benchmark::State& state) {
    BigDatabase& db = database();
    const std::string file = db.path + "long.pce";
    if (!std::filesystem::exists(file)) {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 32000; ++i) {
            PriceRecord r;
            r.DateText = "01-01-1990";
            r.DateSerial = i;
            r.Close = 1.0 + i % 100;
            const PriceRecord::Bytes b = r.encode();
            out.write(reinterpret_cast<const char*>(b.data()), b.size());
        }
    }
    for (auto _ : state) {
        HistoryLines lines(file, {"", "31-12-1999"}, DateOrder::DayFirst, HistoryColumns::Stock,
                           PriceDigits::Decimals);
        lines.scanTo(16 * 4);
        for (std::size_t i = 0; i < 15; ++i) benchmark::DoNotOptimize(lines.line(i));
    }
}
BENCHMARK(BM_HistoryFirstPageOf32000Days)->Unit(benchmark::kMicrosecond);

}  // namespace
