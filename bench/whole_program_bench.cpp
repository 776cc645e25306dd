// The lines of the full-size table that run the program as a user runs it, each against its
// reference in pairs (the reference first): `vantrel stocks` against `cat` of every price file,
// `vantrel history --csv` of a 32,000-record file against `cat` of the file, `vantrel add-price`
// at the front of a 31,999-record file against the plain insert in C, and the start to the first
// drawn screen on a pseudo-terminal against the same bytes written to it by `cat`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "full_size_database.h"
#include "paired_runs.h"

namespace vantrel::bench {
namespace {

constexpr int kPairs = 15;

void writeSynced(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
}

void BM_StocksAgainstCatOfEveryPriceFile(benchmark::State& state) {
    const BenchDatabase& db = fullSizeDatabase();
    std::vector<std::string> cat = {"cat"};
    for (const StockEntry& s : db.stocks)
        cat.push_back(db.priceFile(s.Ticker.substr(0, s.Ticker.find(' '))));
    const std::vector<std::string> stocks = {builtProgram("vantrel"), "stocks"};
    runProcess(cat, db.folder);  // the files in the cache
    TableLine line{"`vantrel stocks`, 1,499 stocks", "`cat` of every price file",
                   "<= 0.1 x (it needs two records a file)"};
    for (auto _ : state) {
        runPairs(
            line, kPairs, [&] { return runProcess(cat, db.folder); },
            [&] { return runProcess(stocks, db.folder); });
    }
    reportLine(state, std::move(line));
}
BENCHMARK(BM_StocksAgainstCatOfEveryPriceFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HistoryCsvAgainstCatOfTheFile(benchmark::State& state) {
    const std::string folder = benchScratch() + "history/";
    std::filesystem::create_directories(folder);
    const BenchDatabase db = longStockDatabase(folder, kLongFileRecords);
    const std::vector<std::string> cat = {"cat", db.priceFile("LONG")};
    const std::vector<std::string> history = {builtProgram("vantrel"), "history", "LONG", "--csv"};
    runProcess(history, db.folder);
    TableLine line{"`history --csv`, 32,000 records", "`cat` of the file", "<= 3 x"};
    for (auto _ : state) {
        runPairs(
            line, kPairs, [&] { return runProcess(cat, db.folder); },
            [&] { return runProcess(history, db.folder); });
    }
    reportLine(state, std::move(line));
}
BENCHMARK(BM_HistoryCsvAgainstCatOfTheFile)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_InsertAtTheFrontAgainstPlainInsert(benchmark::State& state) {
    const std::string folder = benchScratch() + "insert/";
    std::filesystem::create_directories(folder);
    const BenchDatabase db = longStockDatabase(folder, kLongFileRecords - 1);
    const std::string file = db.priceFile("LONG");
    std::string original;
    {
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A day before the first on file, so that the record goes to the front.
    const std::vector<std::string> add = {builtProgram("vantrel"), "add-price", "LONG",
                                          "1900-01-02", "10"};
    const std::vector<std::string> reference = {builtProgram("bench/insert_reference"), file};
    TableLine line{"insert a price at the front of a 31,999-record file, whole process",
                   "read + write temp + fsync + rename, in C", "<= 1.3 x"};
    // Each run starts from the same file, written and flushed before the clock starts.
    auto fresh = [&] { writeSynced(file, original); };
    for (auto _ : state) {
        runPairs(
            line, kPairs,
            [&] {
                fresh();
                return runProcess(reference, db.folder);
            },
            [&] {
                fresh();
                return runProcess(add, db.folder);
            });
    }
    if (std::filesystem::file_size(file) != original.size() + 39) std::abort();
    reportLine(state, std::move(line));
}
BENCHMARK(BM_InsertAtTheFrontAgainstPlainInsert)->Iterations(1)->Unit(benchmark::kMillisecond);

// The start on a terminal: the screen the program settles on, as the terminal receives it.
struct FirstScreen {
    std::string bytes;
    std::string tail;  // its last bytes, which mark that it has been drawn
    std::string file;  // the bytes in a file, for `cat`
};

const std::vector<std::string> kSymbols = {"TERM=xterm-256color", "VANTREL_GRAPHICS=symbols"};

FirstScreen firstScreenOf(const BenchDatabase& db, const std::string& name) {
    FirstScreen s;
    // Read until the program has long been quiet: the whole first screen.
    TerminalRun run = runOnTerminal(
        {builtProgram("vantrel")}, db.folder, kSymbols, [](std::string_view) { return false; },
        1500);
    s.bytes = run.bytes;
    if (s.bytes.size() < 200) std::abort();
    s.tail = s.bytes.substr(s.bytes.size() - 48);
    s.file = benchScratch() + name + "-first-screen.bytes";
    writeSynced(s.file, s.bytes);
    return s;
}

double startSeconds(const BenchDatabase& db, const FirstScreen& screen,
                    const std::vector<std::string>& environment) {
    TerminalRun run = runOnTerminal(
        {builtProgram("vantrel")}, db.folder, environment,
        [&](std::string_view bytes) { return bytes.find(screen.tail) != std::string_view::npos; },
        5000);
    if (!run.reached) std::abort();
    return run.seconds;
}

double catSeconds(const BenchDatabase& db, const FirstScreen& screen) {
    TerminalRun run = runOnTerminal(
        {"/bin/cat", screen.file}, db.folder, {},
        [&](std::string_view bytes) { return bytes.find(screen.tail) != std::string_view::npos; },
        5000);
    if (!run.reached) std::abort();
    return run.seconds;
}

void BM_StartToFirstScreen(benchmark::State& state) {
    const BenchDatabase& full = fullSizeDatabase();
    const BenchDatabase& two = twoStockDatabase();
    const FirstScreen fullScreen = firstScreenOf(full, "full");
    const FirstScreen twoScreen = firstScreenOf(two, "two");
    TableLine againstBytes{"start to first drawn screen, 1,499 stocks",
                           "the same bytes through the pty", "<= 10 ms"};
    TableLine againstSmall{"start to first drawn screen, 1,499 stocks", "the 2-stock start",
                           "<= 2 x"};
    for (auto _ : state) {
        runPairs(
            againstBytes, kPairs, [&] { return catSeconds(full, fullScreen); },
            [&] { return startSeconds(full, fullScreen, kSymbols); });
        runPairs(
            againstSmall, kPairs, [&] { return startSeconds(two, twoScreen, kSymbols); },
            [&] { return startSeconds(full, fullScreen, kSymbols); });
    }
    reportLine(state, againstSmall);
    reportLine(state, std::move(againstBytes));
}
BENCHMARK(BM_StartToFirstScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FirstScreenWhenTheProbeIsNeverAnswered(benchmark::State& state) {
    const BenchDatabase& two = twoStockDatabase();
    const FirstScreen screen = firstScreenOf(two, "probe");
    const std::vector<std::string> probing = {"TERM=xterm-256color", "VANTREL_GRAPHICS=auto"};
    TableLine line{"first screen when the terminal never answers the graphics probe",
                   "the start without the probe", "the probe does not hold the first screen"};
    for (auto _ : state) {
        runPairs(
            line, kPairs, [&] { return startSeconds(two, screen, kSymbols); },
            [&] { return startSeconds(two, screen, probing); });
    }
    reportLine(state, std::move(line));
}
BENCHMARK(BM_FirstScreenWhenTheProbeIsNeverAnswered)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel::bench
