// Opening the database for a command.
#include "cli/database_access.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <span>
#include <thread>

#include "db/database.h"
#include "db/io_error.h"
#include "db/price_order.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/start_repairs.h"
#include "db/startup_location.h"
#include "db/ticker_rules.h"
#include "platform/directory.h"
#include "platform/io_result.h"
#include "platform/record_blocks.h"

namespace vantrel::cli {
SettingsReading ReadSettingsInUse() {
    SettingsReading result;
    const std::string here = platform::currentDirectory();
    result.searched = StartupSearchPlaces(here);
    result.place = FindStartupPlace(result.searched);
    if (!result.place) {
        std::string others;
        for (std::size_t i = 1; i < result.searched.size(); ++i) {
            const StartupPlace& p = result.searched[i];
            others += (i == 1 ? ", nor does " : ", nor ") + p.name + " (" + p.folder + ")";
        }
        result.error = "no database here: " + here + " holds no startup.dat" + others +
                       " (start vantrel there once to set one up, or name the folder with -C "
                       "DIR)";
        return result;
    }
    const std::string& folder = result.place->folder;
    result.settingsFile = withTrailingSeparator(folder) + std::string(StartupFileName);
    if (!platform::fileExists(result.settingsFile)) {
        result.error =
            result.settingsFile + " is not a file (start vantrel there to set it up again)";
        return result;
    }
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(result.settingsFile, 1, bytes) || bytes.size() < StartupSettings::Size) {
        result.error = "startup.dat in " + folder +
                       " cannot be read or is damaged (start vantrel there to set it up again)";
        return result;
    }
    result.settings = StartupSettings::decode(
        std::span<const std::uint8_t, StartupSettings::Size>(bytes.data(), StartupSettings::Size));
    result.dataDir = withTrailingSeparator(result.settings->DataPath);
    // A relative data path is taken from the folder of startup.dat, where the first run wrote it.
    if (folder != here) result.dataDir = DataPathFrom(result.dataDir, folder);
    return result;
}

DatabaseOpening OpenDatabase(Session& session, CutPriceRecords check) {
    DatabaseOpening result;
    SettingsReading reading = ReadSettingsInUse();
    if (!reading.settings) {
        result.error = reading.error;
        return result;
    }
    Database db;
    db.settings = *reading.settings;
    db.settingsFile = reading.settingsFile;
    db.dataDir = reading.dataDir;
    if (db.dataDir.empty() || !platform::directoryExists(db.dataDir)) {
        result.error = "the data folder " + db.settings.DataPath +
                       " that startup.dat names is not there (restore it, or start vantrel to "
                       "set up a new database)";
        return result;
    }
    session.State.StartDir = platform::currentDirectory();
    session.State.SettingsDir = reading.place->folder;
    session.State.Settings = db.settings;
    session.State.Settings.DataPath = db.dataDir;
    // What a crash cut short is repaired as the menu program's start repairs it, under the
    // writers' lock; while another program holds it, the files are read around it instead.
    (void)RepairDatabaseAtStart(session.State, check);
    const std::string indexPath = db.dataDir + std::string(IndexFileName);
    if (!platform::fileExists(indexPath)) {
        result.error = "the data folder " + db.dataDir +
                       " holds no stock.idx (start the menu program once: it repairs an "
                       "interrupted re-index)";
        return result;
    }
    auto entries = readStockEntries(indexPath);
    if (!entries || entries->empty()) {
        result.error = indexPath + " cannot be read or is damaged (not whole records)";
        return result;
    }
    db.entries = std::move(*entries);
    result.database = std::move(db);
    return result;
}

int LockDatabase(WriterLock& lock, const Database& database, CommandIo& io) {
    const char* refusal = LockRefusalMessage(lock.acquire(database.dataDir, WriterLockWait()));
    return refusal == nullptr ? kExitOk : io.busy(refusal);
}

TickerLookup FindTicker(const Database& database, std::string_view text,
                        MarketIndexChoice marketIndex) {
    TickerLookup lookup;
    const std::string wanted = UpperCaseLetters(text);
    if (wanted == "INDEX" || wanted == MarketIndexTicker) {
        if (marketIndex == MarketIndexChoice::LeftOut) {
            lookup.error =
                "the market index takes no prices here (its values are kept with Update Market "
                "Index in the menu program)";
            lookup.usageError = true;
            return lookup;
        }
        lookup.entry = database.entries.front();
        lookup.isMarketIndex = true;
        return lookup;
    }
    // A stock kept from before the ticker rule is still found by its own ticker.
    for (std::size_t i = 1; i < database.entries.size() && wanted.find(' ') == std::string::npos;
         ++i) {
        const StockEntry& e = database.entries[i];
        if (UpperCaseLetters(TrimmedTicker(e.Ticker)) == wanted) {
            if (!Ticker::OnFile(e.Ticker)) break;
            lookup.entry = e;
            return lookup;
        }
    }
    // A ticker on the command line is one word: a blank anywhere is refused, not dropped.
    const std::optional<Ticker> ticker =
        wanted.find(' ') == std::string::npos ? Ticker::Parse(wanted) : std::nullopt;
    if (!ticker) {
        lookup.error = "\"" + std::string(text) + "\" is not a ticker code (at most " +
                       std::to_string(StockEntry::TickerCapacity) +
                       " letters, digits and . - & (not first))";
        lookup.usageError = true;
        return lookup;
    }
    lookup.error = "no stock with the ticker " + ticker->text() +
                   " in the stock list (vantrel stocks lists them)";
    return lookup;
}

PriceReading ReadPriceFile(const std::string& path) {
    PriceReading reading;
    if (!platform::fileExists(path)) return reading;
    PriceRecordsRead read = readPriceRecords(path);
    if (read.code != 0) {
        reading.error = path + " cannot be read (" + IOErrorText(read.code) + ")";
        return reading;
    }
    reading.records = std::move(read.records);
    return reading;
}

PriceExtent ReadPriceExtent(const std::string& path, PriceFileOrder order) {
    PriceExtent extent;
    {
        platform::RecordBlockReader file(path, PriceRecord::Size);
        extent.cutShort = file.code() == 0 && file.hasPartialRecord();
        const std::int64_t n = file.records();
        if (order == PriceFileOrder::Sorted && file.code() == 0) {
            if (n == 0) return extent;
            std::vector<std::uint8_t> first, last;
            if (file.read(0, 1, first) == 1 && file.read(n - 1, 1, last) == 1) {
                extent.records = static_cast<std::size_t>(n);
                extent.first = PriceRecord::decode(recordAt<PriceRecord>(first, 0));
                extent.last = PriceRecord::decode(recordAt<PriceRecord>(last, 0));
                return extent;
            }
        }
    }
    // Whatever cannot be read so is read as the reports read it, with their messages.
    PriceReading prices = ReadPriceFile(path);
    extent.error = prices.error;
    extent.records = prices.records.size();
    if (!prices.records.empty()) {
        auto [low, high] = std::minmax_element(
            prices.records.begin(), prices.records.end(),
            [](const PriceRecord& a, const PriceRecord& b) { return a.DateSerial < b.DateSerial; });
        extent.first = *low;
        extent.last = *high;
    }
    return extent;
}

std::vector<PriceExtent> ReadPriceExtents(ProgramState& state, const Database& database) {
    const std::set<std::string> unsorted = PriceFilesMarkedUnsorted(database.dataDir);
    const std::size_t n = database.entries.size();
    std::vector<PriceExtent> extents(n);
    auto extentOf = [&](std::size_t i) {
        const std::string path = PriceFileNameIn(database.dataDir, database.entries[i].Ticker);
        return ReadPriceExtent(path, unsorted.count(path) == 0 ? PriceFileOrder::Sorted
                                                               : PriceFileOrder::MaybeUnsorted);
    };
    std::atomic<std::size_t> next{1};
    auto work = [&] {
        for (std::size_t i = next++; i < n; i = next++) extents[i] = extentOf(i);
    };
    const unsigned threads =
        std::min<unsigned>(4, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads && n > 64; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& h : helpers) h.join();
    // The repairs are writes under the run's lock: made here, on this thread, for the few files
    // found cut short (nearly always none).
    for (std::size_t i = 1; i < n; ++i) {
        if (extents[i].cutShort &&
            RepairCutPriceFile(state,
                               PriceFileNameIn(database.dataDir, database.entries[i].Ticker)))
            extents[i] = extentOf(i);
    }
    return extents;
}

std::set<std::string> PriceFilesMarkedUnsorted(const std::string& dataDir) {
    std::set<std::string> out;
    const std::string pattern = "*" + std::string(PriceFileExtension) + std::string(UnsortedMark);
    for (const platform::DirEntry& entry : platform::findFiles(dataDir, pattern))
        out.insert(dataDir + entry.name.substr(0, entry.name.size() - UnsortedMark.size()));
    return out;
}

}  // namespace vantrel::cli
