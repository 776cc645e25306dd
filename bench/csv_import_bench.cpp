// Speed of the CSV import against writing its records once: one 20-year daily file (5,000 lines,
// as a finance site's history download writes it) read, recognised and written to its stock's
// price file, beside the same records written straight into a fresh price file and flushed;
// then 500 such files, one per stock, imported from a folder as `import csv DIR` does, beside
// 500 straight writes. Each reports import_s, direct_s and their ratio; the folder case also
// the heap in use after the first 50 files and after all 500 (heap_50_mb, heap_500_mb), which
// should not grow with the number of files.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/dates.h"
#include "db/safe_replace.h"
#include "db/session.h"
#include "db/stock_entry.h"
#include "import/csv_import.h"
#include "import/csv_input.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

constexpr int kDays = 5000;

struct Scratch {
    Scratch() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "vantrel-cbench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) path = tmpl + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // An empty folder of that name, with a stock list of `stocks` when given.
    std::string fresh(const std::string& name, int stocks = 0) const {
        std::error_code ec;
        std::filesystem::remove_all(path + name, ec);
        std::filesystem::create_directory(path + name);
        if (stocks > 0) {
            std::ofstream index(path + name + "/stock.idx", std::ios::binary);
            for (int i = -1; i < stocks; ++i) {
                const auto b = StockEntry::padded("Stock", i < 0 ? "######" : tickerOf(i)).encode();
                index.write(reinterpret_cast<const char*>(b.data()),
                            static_cast<std::streamsize>(b.size()));
            }
        }
        return path + name + "/";
    }
    static std::string tickerOf(int i) {
        std::string t = "T";
        for (int k = 0; k < 4; ++k, i /= 26) t.push_back(static_cast<char>('A' + i % 26));
        return t;
    }
    std::string path;
};

struct Day {
    std::uint16_t y, m, d;
};

std::vector<Day> tradingDays(int count) {
    std::vector<Day> out;
    for (std::uint16_t y = 2000; static_cast<int>(out.size()) < count; ++y)
        for (std::uint16_t m = 1; m <= 12 && static_cast<int>(out.size()) < count; ++m)
            for (std::uint16_t d = 1; d <= 21 && static_cast<int>(out.size()) < count; ++d)
                out.push_back({y, m, d});
    return out;
}

// A daily history as Yahoo Finance writes it, oldest first.
std::string historyFile(const std::vector<Day>& days) {
    std::string text = "Date,Open,High,Low,Close,Adj Close,Volume\n";
    char line[128];
    for (std::size_t i = 0; i < days.size(); ++i) {
        const double close = 20 + static_cast<double>(i % 97) / 10;
        std::snprintf(line, sizeof line, "%04u-%02u-%02u,%.6f,%.6f,%.6f,%.6f,%.6f,%zu\n", days[i].y,
                      days[i].m, days[i].d, close, close + 0.5, close - 0.5, close, close * 0.98,
                      100000 + i);
        text += line;
    }
    return text;
}

PriceRecord recordOf(const Day& day, double close) {
    PriceRecord r;
    r.DateText = FormatDate(DateOrder::DayFirst, day.y, day.m, day.d);
    r.DateSerial = MakeDateSerial(day.y, day.m, day.d);
    r.High = close + 0.5;
    r.Low = close - 0.5;
    r.Close = close;
    r.Volume = 100000;
    return r;
}

// What `import csv FILE` does for one file, the lock apart.
std::int64_t importFile(const std::string& file, const std::string& data) {
    const CsvInputText in = ReadCsvInput(file);
    const CsvReading reading = ReadCsvText(in.text, DateOrder::DayFirst);
    CsvImportOptions options;
    options.dataPath = data;
    Session session;
    session.State.Settings.DataPath = data;
    return ImportCsvReading(session.State, file, reading, options, [](WriterLock&) { return true; })
        .added;
}

void writeDirect(const std::string& data, const std::string& ticker, const std::vector<Day>& days) {
    platform::RecordFile f(PriceFileNameIn(data, ticker));
    (void)f.rewrite(PriceRecord::Size);
    for (const Day& day : days) (void)f.write(recordOf(day, 20).encode());
    f.close();
    (void)syncToDisk(PriceFileNameIn(data, ticker));
}

double heapInUseMb() {
    return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_CsvFileAgainstDirectWrite(benchmark::State& state) {
    Scratch s;
    const std::vector<Day> days = tradingDays(kDays);
    const std::string file = s.path + Scratch::tickerOf(0) + ".csv";
    std::ofstream(file, std::ios::binary) << historyFile(days);
    double importSeconds = 0, directSeconds = 0;
    for (auto _ : state) {
        const std::string a = s.fresh("imported", 1);
        auto t0 = Clock::now();
        if (importFile(file, a) != kDays) state.SkipWithError("not every line was added");
        auto t1 = Clock::now();
        const std::string b = s.fresh("direct");
        auto t2 = Clock::now();
        writeDirect(b, Scratch::tickerOf(0), days);
        auto t3 = Clock::now();
        importSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["import_s"] = importSeconds / static_cast<double>(state.iterations());
    state.counters["direct_s"] = directSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = importSeconds / directSeconds;
}
BENCHMARK(BM_CsvFileAgainstDirectWrite)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CsvFolderAgainstDirectWrites(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    Scratch s;
    const std::vector<Day> days = tradingDays(kDays);
    const std::string folder = s.fresh("in");
    const std::string text = historyFile(days);
    for (int i = 0; i < files; ++i)
        std::ofstream(folder + Scratch::tickerOf(i) + ".csv", std::ios::binary) << text;
    double importSeconds = 0, directSeconds = 0, heap50 = 0, heapAll = 0;
    for (auto _ : state) {
        const std::string a = s.fresh("imported", files);
        auto t0 = Clock::now();
        int n = 0;
        for (const std::string& file : CsvFilesIn(folder)) {
            if (importFile(file, a) != kDays) state.SkipWithError("not every line was added");
            if (++n == 50) heap50 = heapInUseMb();
        }
        heapAll = heapInUseMb();
        auto t1 = Clock::now();
        const std::string b = s.fresh("direct");
        auto t2 = Clock::now();
        for (int i = 0; i < files; ++i) writeDirect(b, Scratch::tickerOf(i), days);
        auto t3 = Clock::now();
        importSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["import_s"] = importSeconds / static_cast<double>(state.iterations());
    state.counters["direct_s"] = directSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = importSeconds / directSeconds;
    state.counters["heap_50_mb"] = heap50;
    state.counters["heap_500_mb"] = heapAll;
}
BENCHMARK(BM_CsvFolderAgainstDirectWrites)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
