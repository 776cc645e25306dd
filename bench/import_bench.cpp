// Speed of the price import: 200,000 quote lines over 1,000 tickers (a day's line for every
// ticker, 200 days, as a multi-stock export lists them), against writing the same records once
// straight into the same price files. Each iteration does both into fresh folders and reports
// the ratio import / direct (the counter "ratio"). A second case imports one stock's 20,000
// days newest first, which puts the file back in date order once at the end. A third imports
// one day for each of 1,499 stocks that already hold 2,520 days (the largest database), where
// the time and memory go into learning the dates on file; it reports the most heap memory in
// use while the import runs, in MB (the counter "heap_mb", sampled at each progress report).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/dates.h"
#include "db/safe_replace.h"
#include "import/quote_import.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

struct Scratch {
    Scratch() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "vantrel-ibench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) path = tmpl + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string fresh(const std::string& name) const {
        std::error_code ec;
        std::filesystem::remove_all(path + name, ec);
        std::filesystem::create_directory(path + name);
        return path + name + "/";
    }
    std::string path;
};

std::string tickerOf(int i) {
    std::string t = "T";
    for (int k = 0; k < 4; ++k, i /= 26) t.push_back(static_cast<char>('A' + i % 26));
    return t;
}

struct Day {
    std::uint16_t y, m, d;
};

std::vector<Day> tradingDays(int count) {
    std::vector<Day> out;
    for (std::uint16_t y = 1990; static_cast<int>(out.size()) < count; ++y)
        for (std::uint16_t m = 1; m <= 12 && static_cast<int>(out.size()) < count; ++m)
            for (std::uint16_t d = 1; d <= 28 && static_cast<int>(out.size()) < count; ++d)
                out.push_back({y, m, d});
    return out;
}

std::string isoDate(const Day& day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", day.y, day.m, day.d);
    return buf;
}

PriceRecord recordOf(const Day& day, double close) {
    PriceRecord r;
    r.DateText = FormatDate(DateOrder::DayFirst, day.y, day.m, day.d);
    r.DateSerial = MakeDateSerial(day.y, day.m, day.d);
    r.High = close + 1;
    r.Low = close - 1;
    r.Close = close;
    r.Volume = 1000;
    return r;
}

ImportOptions commaOptions(const std::string& data) {
    ImportOptions o;
    o.format = ImportFormat::UserLayout;
    o.layout = {"YYYY-MM-DD", "2", "1", "3", "4", "5", "6", UserLayout::CommaDelimited};
    o.dataPath = data;
    return o;
}

void BM_ImportAgainstDirectWrites(benchmark::State& state) {
    constexpr int kTickers = 1000, kDays = 200;
    Scratch s;
    const std::vector<Day> days = tradingDays(kDays);
    {
        std::ofstream out(s.path + "quotes.csv", std::ios::binary);
        for (const Day& day : days)
            for (int t = 0; t < kTickers; ++t)
                out << tickerOf(t) << ',' << isoDate(day) << ",11,9,10,1000\n";
    }
    double importSeconds = 0, directSeconds = 0;
    for (auto _ : state) {
        const std::string a = s.fresh("imported");
        auto t0 = Clock::now();
        ImportResult r = importQuoteFile(s.path + "quotes.csv", commaOptions(a));
        auto t1 = Clock::now();
        if (r.added != kTickers * kDays) state.SkipWithError("not every line was added");

        // The same records, each file opened once, written record by record and flushed.
        const std::string b = s.fresh("direct");
        auto t2 = Clock::now();
        for (int t = 0; t < kTickers; ++t) {
            platform::RecordFile f(PriceFileNameIn(b, tickerOf(t)));
            (void)f.rewrite(PriceRecord::Size);
            for (const Day& day : days) (void)f.write(recordOf(day, 10).encode());
            f.close();
            (void)syncToDisk(PriceFileNameIn(b, tickerOf(t)));
        }
        auto t3 = Clock::now();
        importSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["import_s"] = importSeconds / static_cast<double>(state.iterations());
    state.counters["direct_s"] = directSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = importSeconds / directSeconds;
}
BENCHMARK(BM_ImportAgainstDirectWrites)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ImportOneStockNewestFirst(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    Scratch s;
    const std::vector<Day> list = tradingDays(days);
    {
        std::ofstream out(s.path + "one.csv", std::ios::binary);
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            out << "BHM," << isoDate(*it) << ",11,9,10,1000\n";
    }
    for (auto _ : state) {
        state.PauseTiming();
        const std::string a = s.fresh("one");
        state.ResumeTiming();
        ImportResult r = importQuoteFile(s.path + "one.csv", commaOptions(a));
        if (r.added != days) state.SkipWithError("not every line was added");
    }
}
BENCHMARK(BM_ImportOneStockNewestFirst)->Arg(20000)->Unit(benchmark::kMillisecond);

// Heap memory in use now, in MB.
double heapInUseMb() {
    return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_ImportOneDayIntoTheLargestDatabase(benchmark::State& state) {
    constexpr int kStocks = 1499, kDays = 2520;
    Scratch s;
    const std::string data = s.fresh("big");
    const std::vector<Day> days = tradingDays(kDays + 1);
    {
        std::string bytes;
        for (int d = 0; d < kDays; ++d) {
            const PriceRecord::Bytes b = recordOf(days[d], 10).encode();
            bytes.append(b.begin(), b.end());
        }
        for (int t = 0; t < kStocks; ++t)
            std::ofstream(PriceFileNameIn(data, tickerOf(t)), std::ios::binary) << bytes;
        std::ofstream out(s.path + "day.csv", std::ios::binary);
        for (int t = 0; t < kStocks; ++t)
            out << tickerOf(t) << ',' << isoDate(days[kDays]) << ",11,9,10,1000\n";
    }
    ImportOptions options = commaOptions(data);
    options.dryRun = true;  // every iteration meets the same files
    double most = 0;
    for (auto _ : state) {
        ImportResult r = importQuoteFile(s.path + "day.csv", options,
                                         [&most](int) { most = std::max(most, heapInUseMb()); });
        if (r.added != kStocks) state.SkipWithError("not every line was new");
    }
    state.counters["heap_mb"] = most;
}
BENCHMARK(BM_ImportOneDayIntoTheLargestDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
