// Speed of the record layer: Real6 conversion, and a full price file (32000 records, the
// entry limit) written and read back through the shared handle.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/database.h"
#include "db/real6.h"
#include "db/session.h"
#include "platform/io_result.h"

namespace {

using namespace vantrel;

void BM_Real6EncodeDecode(benchmark::State& state) {
    double v = 21.37;
    for (auto _ : state) {
        Real6Bytes b = encodeReal6(v);
        v = decodeReal6(b) + 0.01;
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Real6EncodeDecode);

// A scratch data directory for one benchmark run.
struct ScratchDir {
    ScratchDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "vantrel-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) != nullptr) path = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

PriceRecord samplePrice(int day) {
    PriceRecord p;
    p.DateText = "01-06-1993";
    p.DateSerial = 4901 + day;
    p.High = 22.5 + day % 7;
    p.Low = 20.25;
    p.Close = 21.0;
    p.Volume = 3000 + day;
    return p;
}

void BM_WriteFullPriceFile(benchmark::State& state) {
    ScratchDir dir;
    Session session;
    ProgramState& program = session.State;
    program.Settings.DataPath = dir.path + "/";
    program.CurrentStock = StockEntry::padded("Big Hill Mining Co.", "BHM");
    const int count = static_cast<int>(state.range(0));
    bool failed = false;
    for (auto _ : state) {
        BindPriceFile(program);
        failed = !program.PriceFile.rewrite() || failed;
        for (int i = 0; i < count; ++i) failed = !program.PriceFile.write(samplePrice(i)) || failed;
        failed = !program.PriceFile.close() || failed;
    }
    // Figures from a failed run are not reported.
    if (failed) state.SkipWithError("a file operation failed");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WriteFullPriceFile)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_ReadFullPriceFile(benchmark::State& state) {
    ScratchDir dir;
    Session session;
    ProgramState& program = session.State;
    program.Settings.DataPath = dir.path + "/";
    program.CurrentStock = StockEntry::padded("Big Hill Mining Co.", "BHM");
    const int count = static_cast<int>(state.range(0));
    BindPriceFile(program);
    bool failed = !program.PriceFile.rewrite();
    for (int i = 0; i < count; ++i) failed = !program.PriceFile.write(samplePrice(i)) || failed;
    failed = !program.PriceFile.close() || failed;
    PriceRecord read;
    for (auto _ : state) {
        failed = !program.PriceFile.open() || failed;
        while (!program.PriceFile.eof()) failed = !program.PriceFile.read(read) || failed;
        program.PriceFile.close();
        benchmark::DoNotOptimize(read.Close);
    }
    // Figures from a failed run are not reported.
    if (failed) state.SkipWithError("a file operation failed");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadFullPriceFile)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
