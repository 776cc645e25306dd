// The sources file of the data folder, read as `fetch` reads it, and the command a line gives.
// Input: a ticker (up to the first NUL, at most 6 bytes), then the file. Must hold: the lines
// read are the file's in order, each a pattern and a command without blanks around them; the
// line chosen for a ticker is the first that matches it; and the command run is the same text
// whatever the ticker and the date are, which reach it only through its environment.
#include <fnmatch.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "import/sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::fuzz::FuzzInput in(data, size);
    std::string ticker;
    while (!in.empty() && ticker.size() < 6) {
        const std::uint8_t c = in.byte();
        if (c == 0) break;
        ticker.push_back(static_cast<char>(c));
    }
    const std::string path = vantrel::fuzz::WriteScratchFile(vantrel::SourcesFileName, in.rest());

    const vantrel::SourcesReading sources = vantrel::ReadSources(path);
    FUZZ_CHECK(!sources.missing);
    if (!sources.error.empty()) return 0;
    int previous = 0;
    for (const vantrel::SourceLine& line : sources.lines) {
        FUZZ_CHECK(line.lineNumber > previous);
        previous = line.lineNumber;
        FUZZ_CHECK(!line.pattern.empty() && line.pattern[0] != '#');
        FUZZ_CHECK(line.pattern.find_first_of(" \t") == std::string::npos);
        FUZZ_CHECK(line.command.empty() ||
                   (line.command.front() != ' ' && line.command.back() != ' '));
    }

    const vantrel::SourceLine* chosen = vantrel::SourceFor(sources, ticker);
    for (const vantrel::SourceLine& line : sources.lines) {
        const bool matches = ::fnmatch(line.pattern.c_str(), ticker.c_str(), 0) == 0;
        if (&line == chosen) {
            FUZZ_CHECK(matches);
            break;
        }
        FUZZ_CHECK(!matches);
    }
    for (const vantrel::SourceLine& line : sources.lines) {
        const vantrel::SourceRun run = vantrel::SourceCommand(line.command, ticker, "1993-06-01");
        const vantrel::SourceRun other =
            vantrel::SourceCommand(line.command, "'$(x)\"`y`;\\", "0000-00-00 $(z)");
        FUZZ_CHECK(run.command == other.command);
        bool tickerGiven = false;
        for (const auto& [name, value] : run.environment) {
            if (name == vantrel::TickerVariable) {
                FUZZ_CHECK(value == ticker);
                tickerGiven = true;
            }
        }
        FUZZ_CHECK(tickerGiven || line.command.find("{ticker}") == std::string::npos);
    }
    return 0;
}
