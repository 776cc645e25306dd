// Opening the database for a command.
#include "cli/database_access.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "db/database.h"
#include "db/io_error.h"
#include "db/safe_replace.h"
#include "db/ticker_rules.h"
#include "platform/directory.h"
#include "platform/io_result.h"
#include "reports/price_records.h"

namespace vantrel::cli {
namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string TrimmedTicker(std::string_view ticker) {
    const std::size_t end = ticker.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(ticker.substr(0, end + 1));
}

DatabaseOpening OpenDatabase() {
    DatabaseOpening result;
    const std::string here = platform::currentDirectory();
    const std::string settingsPath = std::string(StartupFileName);
    if (!platform::fileExists(settingsPath)) {
        result.error = "no database here: " + here +
                       " holds no startup.dat (start vantrel there once to set one up, or name "
                       "the folder with -C DIR)";
        return result;
    }
    std::vector<std::uint8_t> bytes;
    const std::int64_t length = fileByteLength(settingsPath);
    if (length < static_cast<std::int64_t>(StartupSettings::Size) ||
        !readWholeFile(settingsPath, 1, bytes)) {
        platform::takeIoResult();
        result.error = "startup.dat in " + here +
                       " cannot be read or is damaged (start vantrel there to set it up again)";
        return result;
    }
    Database db;
    db.settings = StartupSettings::decode(
        std::span<const std::uint8_t, StartupSettings::Size>(bytes.data(), StartupSettings::Size));
    db.dataDir = withTrailingSeparator(db.settings.DataPath);
    if (db.dataDir.empty() || !platform::directoryExists(db.dataDir)) {
        result.error = "the data folder " + db.settings.DataPath +
                       " that startup.dat names is not there (restore it, or start vantrel to "
                       "set up a new database)";
        return result;
    }
    const std::string indexPath = db.dataDir + std::string(IndexFileName);
    if (!platform::fileExists(indexPath)) {
        result.error = "the data folder " + db.dataDir +
                       " holds no stock.idx (start the menu program once: it repairs an "
                       "interrupted re-index)";
        return result;
    }
    if (!readWholeFile(indexPath, StockEntry::Size, bytes) || bytes.empty()) {
        platform::takeIoResult();
        result.error = indexPath + " cannot be read or is damaged (not whole records)";
        return result;
    }
    for (std::size_t at = 0; at < bytes.size(); at += StockEntry::Size) {
        db.entries.push_back(StockEntry::decode(
            std::span<const std::uint8_t, StockEntry::Size>(bytes.data() + at, StockEntry::Size)));
    }
    State().StartDir = here;
    State().Settings = db.settings;
    State().Settings.DataPath = db.dataDir;
    result.database = std::move(db);
    return result;
}

TickerLookup FindTicker(const Database& database, std::string_view text, bool indexAllowed) {
    TickerLookup lookup;
    const std::string wanted = upper(text);
    if (wanted == "INDEX" || wanted == MarketIndexTicker) {
        if (!indexAllowed) {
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
    if (wanted.find(' ') != std::string::npos || !ParseTicker(wanted)) {
        lookup.error = "\"" + std::string(text) + "\" is not a ticker code (at most " +
                       std::to_string(StockEntry::TickerCapacity) +
                       " letters, digits and . - & (not first))";
        lookup.usageError = true;
        return lookup;
    }
    for (std::size_t i = 1; i < database.entries.size(); ++i) {
        const StockEntry& e = database.entries[i];
        if (upper(TrimmedTicker(e.Ticker)) == wanted) {
            if (!IsSafeTicker(e.Ticker)) break;
            lookup.entry = e;
            return lookup;
        }
    }
    lookup.error =
        "no stock with the ticker " + wanted + " in the stock list (vantrel stocks lists them)";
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

}  // namespace vantrel::cli
