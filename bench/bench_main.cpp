// The benchmarks' main: every benchmark, then the table of the lines they measured.
#include <benchmark/benchmark.h>

#include "paired_runs.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vantrel::bench::printTable();
    return 0;
}
