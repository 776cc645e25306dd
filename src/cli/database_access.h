// The database a command works on: the one that the startup.dat in use names,
// read as values, with one-line reasons when it cannot be used.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "db/price_record.h"
#include "db/session.h"
#include "db/start_repairs.h"
#include "db/startup_location.h"
#include "db/startup_settings.h"
#include "db/stock_entry.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"

namespace vantrel::cli {

struct Database {
    StartupSettings settings;
    std::string settingsFile;         // the startup.dat in use
    std::string dataDir;              // ending with "/"
    std::vector<StockEntry> entries;  // stock.idx: record 0 the market index, then the stocks
};

struct SettingsReading {
    std::vector<StartupPlace> searched;  // where startup.dat was looked for, in order
    std::optional<StartupPlace> place;   // where it was found
    std::string settingsFile;            // its path
    std::optional<StartupSettings> settings;
    std::string dataDir;  // ending with "/"; relative ones taken from the settings' folder
    std::string error;    // why there are no settings, in one line that says what to do
};

// Finds and reads the startup.dat in use: the current folder's, else the first the search of
// startup_location.h finds.
SettingsReading ReadSettingsInUse();

struct DatabaseOpening {
    std::optional<Database> database;
    std::string error;  // why not, in one line that says what to do
};

// Reads the startup.dat in use (the current folder's, else the first the search of
// startup_location.h finds) and stock.idx in the data folder it names, and makes its settings
// the program's (dates are read and written in its DateFormat). What a crash cut short is
// repaired first (RepairDatabaseAtStart, with `check`): a command that passes
// CheckedByTheReader repairs each plain price file it reads (RepairCutPriceFile) before it
// reads it.
DatabaseOpening OpenDatabase(Session& session,
                             CutPriceRecords check = CutPriceRecords::CheckedAtStart);

// Takes the writers' lock on the database's folder for a change: kExitOk, or kExitBusy after
// telling why nothing may be written (another program is changing it, or it cannot be locked).
int LockDatabase(WriterLock& lock, const Database& database, CommandIo& io);

struct TickerLookup {
    std::optional<StockEntry> entry;
    bool isMarketIndex = false;
    std::string error;
    bool usageError = false;  // the text cannot be a ticker at all
};

// The entry whose ticker is `text` (letter case ignored). "######" and "index" name the market
// index when `marketIndex` offers it, and are a usage error otherwise.
TickerLookup FindTicker(const Database& database, std::string_view text,
                        MarketIndexChoice marketIndex);

struct PriceReading {
    std::vector<PriceRecord> records;
    std::string error;
};

// Every whole record of a price file, as the reports read it (a record cut short at the end by a
// crash is left out); a missing file holds none.
PriceReading ReadPriceFile(const std::string& path);

// How many whole records a price file holds, and its earliest and latest record (none for a
// file without records, or a missing one).
struct PriceExtent {
    std::size_t records = 0;
    std::optional<PriceRecord> first, last;
    std::string error;      // as ReadPriceFile gives it
    bool cutShort = false;  // the file ends in a record cut short (left out here)
};

// Whether a price file is known to be in date order, or may not be: an import cut short left it
// marked to be sorted.
enum class PriceFileOrder { Sorted, MaybeUnsorted };

// The extent of a price file. A Sorted file is read at its first and last record only; one
// that may not be is read whole and the extremes are looked for, as is a file that cannot be
// read that way. A record cut short at the end is left out (and told in cutShort).
PriceExtent ReadPriceExtent(const std::string& path, PriceFileOrder order);

// The extent of every stock's price file, in the order of the stock list (entry 0, the market
// index, is left out: its extent stays empty). The files are read on a few threads at once: each
// needs two small reads, so the time goes into the system's work per file, which threads share out.
// A file found ending in a record cut short is repaired (RepairCutPriceFile, on `state`, the
// session's) and read again, so a command opened with CheckedByTheReader reads it whole.
std::vector<PriceExtent> ReadPriceExtents(ProgramState& state, const Database& database);

// The price files of `dataDir` that an import cut short left marked to be put back into date
// order (their names, as PriceFileNameIn gives them).
std::set<std::string> PriceFilesMarkedUnsorted(const std::string& dataDir);

}  // namespace vantrel::cli
