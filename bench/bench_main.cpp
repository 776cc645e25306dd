// The benchmarks' main: every benchmark, then the table of the lines they measured.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "full_size_database.h"
#include "paired_runs.h"

// `vantrel_bench --make-databases DIR` only writes the benchmarks' databases into DIR (full/,
// two/ and long/, each a folder to start vantrel in), for looking at or timing by hand.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--make-databases") == 0) {
        vantrel::bench::writeDatabasesInto(std::string(argv[2]) + "/");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vantrel::bench::printTable();
    return 0;
}
