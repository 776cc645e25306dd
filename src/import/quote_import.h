// The price import, usable with or without the windowing toolkit: one quote file read line by
// line, then each sound line's record added to its ticker's price file, and an account of what
// was added and what was skipped and why.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "db/user_layout.h"
#include "import/quote_line.h"
#include "platform/clock.h"

namespace vantrel {

enum class ImportFormat {
    CompuServe,  // blocks of quote lines after a "Ticker" header, fixed columns, no year
    UserLayout,  // every line a price line, laid out as a UserLayout describes
};

// What the files before this one of a dry run over several files would have added: the dates
// each ticker would have received. A real run writes them, so the next file finds them on file.
using DryRunDates = std::map<std::string, std::vector<double>>;

struct ImportOptions {
    ImportFormat format = ImportFormat::CompuServe;
    UserLayout layout;           // for ImportFormat::UserLayout
    std::string oneStockTicker;  // the stock every line goes to when the layout has no ticker
    std::string dataPath;        // the data folder, ending with "/"
    DateOrder dateOrder = DateOrder::DayFirst;  // of the date texts written
    platform::CalendarDate today;               // gives the CompuServe quotes their year
    bool dryRun = false;                        // read and count, write nothing
    // For a dry run over several files: read as on file, and given what this file would add.
    DryRunDates* earlierDryRuns = nullptr;
    // Called once the file is read, before the first record is written (not for a dry run):
    // takes the writers' lock, so that it is held while records are written and not while a
    // slow or long input is read. False: nothing is written (the caller has told the user why).
    std::function<bool()> lockForWriting = {};
};

struct SkippedLine {
    std::int64_t lineNumber = 0;  // from 1
    SkipReason reason = SkipReason::NoTicker;
    std::string text;  // the line as read (at most 255 characters)
};

// A ticker that received records, and how many lines of the file gave them.
struct TickerLines {
    std::string ticker;
    std::int64_t lines = 0;
    bool operator==(const TickerLines&) const = default;
};

struct ImportResult {
    // The most skipped lines kept for the list (all are counted).
    static constexpr std::size_t MaxSkippedLines = 16000;

    bool opened = false;  // false: the file could not be opened ("Unable to open file!")
    bool locked = true;   // false: lockForWriting refused, and nothing was written
    std::int64_t linesRead = 0;
    std::int64_t added = 0;
    std::array<std::int64_t, SkipReasonCount> skipped{};
    std::vector<SkippedLine> skippedLines;
    std::vector<std::string> tickersAdded;      // in byte order
    std::vector<TickerLines> tickersNotInList;  // of those, the ones stock.idx does not hold
    // When a file error stopped the import: its code and the file it concerned. Every record
    // added before it stays.
    int ioError = 0;
    std::string ioErrorFile;

    std::int64_t skippedTotal() const;
    std::int64_t skippedFor(SkipReason r) const { return skipped[static_cast<std::size_t>(r)]; }
};

// Told the share of the file read so far, 0 to 100, each time it grows.
using ImportProgress = std::function<void(int percent)>;
// After the file is read: told how many of the price files written to are saved (put back in
// date order where needed, and flushed), as that count grows by about a hundredth.
using SavingProgress = std::function<void(std::size_t saved, std::size_t files)>;

// The tickers of DataPath's stock.idx in `dataPath`, without their trailing blanks; empty when it
// cannot be read.
std::set<std::string> StockListTickers(const std::string& dataPath);

// Imports one file.
ImportResult importQuoteFile(const std::string& path, const ImportOptions& options,
                             const ImportProgress& progress = {},
                             const SavingProgress& saving = {});

}  // namespace vantrel
