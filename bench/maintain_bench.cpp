// Speed of the two reordering operations of the database at their limits: inserting a price
// at the start of a 32,000-record file (one rewrite through a flushed temporary file), and
// re-indexing a full stock.idx of 1,499 stocks. Appending a price is measured beside the
// insertion for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "db/database.h"
#include "db/insert_price.h"
#include "db/reindex.h"
#include "db/sample_random.h"
#include "db/session.h"
#include "platform/io_result.h"

namespace {

using namespace vantrel;

struct MaintainScratch {
    Session session;
    ProgramState& state = session.State;
    MaintainScratch() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "vantrel-mbench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) path = tmpl + "/";
        state.Settings.DataPath = path;
        state.Settings.SortOrder = 'N';
    }
    ~MaintainScratch() {
        session.endCommand();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// Replaces the whole file. The stream closes on return, so the bytes are handed over before the
// caller opens the file again.
void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A price file of `count` records, one a day from day 10000 on.
std::string priceFileBytes(int count) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * PriceRecord::Size);
    PriceRecord r;
    for (int i = 0; i < count; ++i) {
        r.DateText = "01-01-2000";
        // Serials rise by one without gaps: 32,000 records run from 10000 to 41999. The callers of
        // insertInto choose their serials against this range.
        r.DateSerial = 10000 + i;
        r.High = 21.5;
        r.Low = 20.25;
        r.Close = 21.0;
        r.Volume = 1000 + i;
        auto b = r.encode();
        bytes.append(b.begin(), b.end());
    }
    return bytes;
}

void insertInto(const std::string& original, double serial, benchmark::State& state) {
    MaintainScratch scratch;
    ProgramState& program = scratch.state;
    program.CurrentStock = StockEntry::padded("Bench", "BENCH");
    BindPriceFile(program);
    const std::string file = program.PriceFile.name();
    for (auto _ : state) {
        state.PauseTiming();
        writeBytes(file, original);
        state.ResumeTiming();
        (void)program.PriceFile.open();
        program.NewPriceRecord.DateText = "01-01-1990";
        program.NewPriceRecord.DateSerial = serial;
        program.NewPriceRecord.Close = program.NewPriceRecord.High = program.NewPriceRecord.Low =
            1.0;
        bool ok = InsertPriceRecord(program, program.PriceFile, program.NewPriceRecord).ok();
        program.PriceFile.close();
        benchmark::DoNotOptimize(ok);
    }
}

void BM_InsertPriceAtStartOf32000(benchmark::State& state) {
    // Serial 1 is below the first record's 10000, so every record has to move.
    insertInto(priceFileBytes(32000), 1.0, state);
}
BENCHMARK(BM_InsertPriceAtStartOf32000)->Unit(benchmark::kMillisecond);

void BM_AppendPriceTo32000(benchmark::State& state) {
    // Serial 99999 is above the last record's 41999, so the new record belongs at the end.
    insertInto(priceFileBytes(32000), 99999.0, state);
}
BENCHMARK(BM_AppendPriceTo32000)->Unit(benchmark::kMillisecond);

void BM_ReindexFull1499Stocks(benchmark::State& state) {
    MaintainScratch scratch;
    SampleRandom random(42);
    std::string bytes;
    auto first = StockEntry::padded("Market Index", "######").encode();
    bytes.append(first.begin(), first.end());
    for (int i = 1; i < 1500; ++i) {
        std::string name, ticker;
        for (int c = 0; c < 30; ++c) name.push_back(static_cast<char>('A' + random.whole(26)));
        for (int c = 0; c < 6; ++c) ticker.push_back(static_cast<char>('A' + random.whole(26)));
        auto b = StockEntry::padded(name, ticker).encode();
        bytes.append(b.begin(), b.end());
    }
    const std::string index = scratch.path + "stock.idx";
    for (auto _ : state) {
        state.PauseTiming();
        writeBytes(index, bytes);
        state.ResumeTiming();
        ReindexStocks(scratch.state);
    }
}
BENCHMARK(BM_ReindexFull1499Stocks)->Unit(benchmark::kMillisecond);

}  // namespace
