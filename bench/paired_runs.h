// What the table benchmarks share: runs of a command and its reference in pairs, each pair's
// ratio, and the spread (min / median / max) of both and of the ratios; whole programs run as a
// user runs them (a process per run, or a process on a pseudo-terminal); and the table of every
// measured line, printed after the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::bench {

struct Spread {
    double min = 0, median = 0, max = 0;
};
Spread spreadOf(std::vector<double> values);

// One line of the table: the figures of the work, of its reference, and their ratio per pair.
struct TableLine {
    TableLine(std::string w, std::string r, std::string g, std::string u = "ms")
        : work(std::move(w)), reference(std::move(r)), goal(std::move(g)), unit(std::move(u)) {}
    std::string work;
    std::string reference;
    std::string goal;
    std::string unit;  // of `now` and `reference`
    std::vector<double> now;
    std::vector<double> referenceRuns;
    std::vector<double> ratios;  // empty: the line has no ratio
};

// Sets the benchmark's counters from the line (now_*, ref_*, ratio_*) and keeps the line for the
// table printed at the end.
void reportLine(benchmark::State& state, TableLine line);

// The seconds `work` takes.
double secondsOf(const std::function<void()>& work);

// Pairs of runs, the reference first, then the work, `pairs` times; the figures in milliseconds.
void runPairs(TableLine& line, int pairs, const std::function<double()>& reference,
              const std::function<double()>& work);

// A program started as a process (PATH searched), in `directory`, with the environment of this
// process plus `environment` ("NAME=value"), its output to `output` (a file name). Answers the
// seconds from the start to its end; aborts the benchmarks when it fails.
double runProcess(const std::vector<std::string>& arguments, const std::string& directory,
                  const std::string& output = "/dev/null",
                  const std::vector<std::string>& environment = {});

// A program started on a new pseudo-terminal of 80 by 25 cells, which never answers what the
// program asks it, read until `reached` holds for what it has written so far (or `timeoutMs`).
// The program is then ended.
struct TerminalRun {
    double seconds = 0;  // from the start to the moment `reached` held
    bool reached = false;
    std::string bytes;  // everything read by then
};
TerminalRun runOnTerminal(const std::vector<std::string>& arguments, const std::string& directory,
                          const std::vector<std::string>& environment,
                          const std::function<bool(std::string_view)>& reached, int timeoutMs);

// The path of the program `name` built beside the benchmarks (vantrel, the reference tools).
std::string builtProgram(const std::string& name);

// Prints the table of every line reported (the Markdown table of the closing note).
void printTable();

}  // namespace vantrel::bench
