// FetchStockPrices.
#include "import/fetch.h"

#include <algorithm>
#include <cstdio>

#include "db/database.h"
#include "db/dates.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "platform/captured_command.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

// The day after the stock's newest record, or the first day the database counts.
std::string fromDate(const std::string& dataPath, const std::string& ticker) {
    std::vector<std::uint8_t> bytes;
    double newest = 0;
    if (readWholeRecords(PriceFileNameIn(dataPath, ticker), PriceRecord::Size, bytes)) {
        for (std::size_t i = 0; i < recordCount<PriceRecord>(bytes); ++i)
            newest = std::max(newest, PriceRecord::dateSerialAt(bytes, i));
    }
    return IsoDateOfSerial(newest > 0 ? newest + 1 : 1);
}

// "ended with exit status 3: curl: (6) Could not resolve host", "timed out after 60 s", ...
std::string howItEnded(const platform::CapturedRun& run, std::chrono::milliseconds limit) {
    std::string text;
    if (!run.started) {
        text = "could not be started";
    } else if (run.timedOut) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(limit.count()) / 1000);
        text = std::string("timed out after ") + seconds + " s";
    } else if (run.outputTooLarge) {
        text = "printed more than " + std::to_string(MaxFetchOutput >> 20) + " MB";
    } else if (run.signal != 0) {
        text = "ended by signal " + std::to_string(run.signal);
    } else {
        text = "ended with exit status " + std::to_string(run.exitStatus);
    }
    if (!run.errorLine.empty()) text += ": " + run.errorLine;
    return text;
}

}  // namespace

FetchedPrices FetchStockPrices(const SourcesReading& sources, const std::string& dataPath,
                               const std::string& ticker, DateOrder order) {
    FetchedPrices f;
    f.name = ticker;
    const SourceLine* line = SourceFor(sources, ticker);
    if (!line) {
        f.noSource = true;
        f.error = "no line of the sources file matches it";
        return f;
    }
    f.name = ticker + " (sources line " + std::to_string(line->lineNumber) + ")";
    const auto limit = FetchTimeLimit();
    const SourceRun source = SourceCommand(line->command, ticker, fromDate(dataPath, ticker));
    const platform::CapturedRun run =
        platform::RunCapturedCommand(source.command, limit, MaxFetchOutput, source.environment);
    if (!run.started || run.timedOut || run.outputTooLarge || run.exitStatus != 0) {
        f.error = "the command " + howItEnded(run, limit);
        return f;
    }
    CsvReading reading = ReadCsvText(run.output, order);
    if (!reading.layout) {
        f.error = "the command printed no CSV prices (" + reading.error + "; " +
                  howItEnded(run, limit) + ")";
        return f;
    }
    f.reading = std::move(reading);
    return f;
}

}  // namespace vantrel
