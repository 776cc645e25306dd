// The sources file of the data folder: lines "PATTERN COMMAND" that say how to get a stock's
// prices, the command run through /bin/sh -c with {ticker} and {from} given as quoted values,
// its standard output imported as a CSV file. The program itself holds no address of any site.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

inline constexpr const char* SourcesFileName = "sources";

struct SourceLine {
    int lineNumber = 0;
    std::string pattern;  // a shell-style pattern of tickers: *, BHM, A*
    std::string command;
};

struct SourcesReading {
    std::vector<SourceLine> lines;
    std::string error;  // the file cannot be used: why, and what to do
    bool missing = false;
};

// Why the commands of the file at `path` must not be run: it, or the folder it lies in, may be
// written by someone other than its owner, or belongs to another user; "" when it is safe.
std::string SourcesRefusal(const std::string& path);

// Reads the file (after the check above): blank lines and those starting with # are left out.
SourcesReading ReadSources(const std::string& path);

// The first line whose pattern matches `ticker`.
const SourceLine* SourceFor(const SourcesReading& sources, std::string_view ticker);

// The variables that carry the values into the command.
inline constexpr std::string_view TickerVariable = "VANTREL_TICKER";
inline constexpr std::string_view FromVariable = "VANTREL_FROM";

struct SourceRun {
    std::string command;
    std::vector<std::pair<std::string, std::string>> environment;  // name, value
};

// The command with {ticker} and {from} standing for the values: each becomes a quoted use of
// the variable that carries it ("$VANTREL_TICKER" outside quotes, $VANTREL_TICKER inside double
// quotes, '"$VANTREL_TICKER"' inside single ones), so that no value can change the command.
SourceRun SourceCommand(std::string_view command, std::string_view ticker, std::string_view from);

// How long a source's command may run: VANTREL_FETCH_TIMEOUT (seconds, more than 0 and at most
// 3600; a whole or decimal number), else 60 seconds.
std::chrono::milliseconds FetchTimeLimit();

// The most a command may print: more is not a file of prices.
inline constexpr std::size_t MaxFetchOutput = 64u << 20;

}  // namespace vantrel
