// CheckDatabase and RepairDatabase.
#include "db/database_check.h"

#include <map>
#include <set>
#include <span>

#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/price_order.h"
#include "db/price_record.h"
#include "db/record_io.h"
#include "db/reindex.h"
#include "db/safe_replace.h"
#include "db/startup_location.h"
#include "db/startup_settings.h"
#include "db/stock_deletion.h"
#include "db/stock_entry.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

constexpr std::int64_t kMostIndexRecords = 1500;

class Checker {
  public:
    explicit Checker(ProgramState& state) : state_(state) {}

    DatabaseCheck check() {
        if (!checkSettings()) return result_;
        const std::string dir = DataPath(state_);
        if (dir.empty() || !platform::directoryExists(dir)) {
            add("startup.dat", {}, "the data folder " + dir + " it names is not there");
            return result_;
        }
        checkLeftovers(dir);
        std::vector<StockEntry> entries;
        if (checkIndex(entries)) checkPriceFiles(dir, entries);
        return result_;
    }

  private:
    // Whether check --repair mends a finding.
    enum class Mend { NotByRepair, ByRepair };
    void add(const std::string& file, std::optional<std::int64_t> record, std::string problem,
             Mend mend = Mend::NotByRepair) {
        result_.findings.push_back({file, record, std::move(problem), mend == Mend::ByRepair});
    }

    // The file's bytes as they are; false after a finding when it cannot be read.
    bool read(const std::string& path, const std::string& name, std::vector<std::uint8_t>& bytes) {
        ++result_.files;
        const platform::IoResult read = readWholeFile(path, 1, bytes);
        if (read) return true;
        add(name, {}, "cannot be read (" + IOErrorText(read.code) + ")");
        return false;
    }

    bool checkSettings() {
        std::vector<std::uint8_t> bytes;
        if (!read(StartupFilePath(state_), "startup.dat", bytes)) return false;
        if (bytes.size() < StartupSettings::Size) {
            add("startup.dat", {},
                "holds " + std::to_string(bytes.size()) + " bytes, not " +
                    std::to_string(StartupSettings::Size));
            return false;
        }
        if (bytes.size() > StartupSettings::Size) {
            add("startup.dat", {}, "is longer than its one record");
        }
        const StartupSettings s =
            StartupSettings::decode(std::span<const std::uint8_t, StartupSettings::Size>(
                bytes.data(), StartupSettings::Size));
        ++result_.records;
        if (s.Country >= 30)
            add("startup.dat", {},
                "the country " + std::to_string(s.Country) + " is none of the list");
        if (s.SortOrder != 'N' && s.SortOrder != 'T')
            add("startup.dat", {}, "the sort order is neither N nor T");
        if (s.DateFormat > 1) add("startup.dat", {}, "the date format is neither 0 nor 1");
        if (s.ColourChoice > 4) add("startup.dat", {}, "the colour choice is beyond 4");
        // A relative data path is taken from the folder of startup.dat, as the program takes it.
        const std::string folder =
            state_.SettingsDir.empty() ? state_.StartDir : state_.SettingsDir;
        state_.Settings.DataPath = withTrailingSeparator(s.DataPath);
        if (!folder.empty() && folder != platform::currentDirectory()) {
            state_.Settings.DataPath = DataPathFrom(state_.Settings.DataPath, folder);
        }
        state_.Settings.SortOrder = s.SortOrder;
        return true;
    }

    bool checkIndex(std::vector<StockEntry>& entries) {
        const std::string path = IndexFilePath(state_);
        if (platform::fileKind(path) == platform::FileKind::Missing) {
            const bool old =
                platform::fileKind(OldIndexFilePath(state_)) == platform::FileKind::Regular;
            add("stock.idx", {},
                old ? "is missing; OLD.IDX, left by a cut-short re-sort, can take its place"
                    : "is missing",
                old ? Mend::ByRepair : Mend::NotByRepair);
            return false;
        }
        std::vector<std::uint8_t> bytes;
        if (!read(path, "stock.idx", bytes)) return false;
        if (const std::size_t cut = bytes.size() % StockEntry::Size; cut != 0) {
            add("stock.idx", {}, "ends in a record cut short (" + std::to_string(cut) + " bytes)",
                Mend::ByRepair);
            bytes.resize(bytes.size() - cut);
        }
        const auto count = static_cast<std::int64_t>(bytes.size() / StockEntry::Size);
        if (count == 0) {
            add("stock.idx", {}, "holds no record, not even the market index");
            return false;
        }
        if (count > kMostIndexRecords) {
            add("stock.idx", {},
                "holds " + std::to_string(count) + " records, more than " +
                    std::to_string(kMostIndexRecords));
        }
        std::set<std::string> tickers;
        for (std::int64_t i = 0; i < count; ++i) {
            const auto one = recordAt<StockEntry>(bytes, static_cast<std::size_t>(i));
            const StockEntry e = StockEntry::decode(one);
            entries.push_back(e);
            ++result_.records;
            const std::int64_t n = i + 1;
            if (one[0] > StockEntry::NameCapacity)
                add("stock.idx", n, "the name's length is beyond 30");
            if (one[StockEntry::NameCapacity + 1] > StockEntry::TickerCapacity)
                add("stock.idx", n, "the ticker's length is beyond 6");
            const std::string ticker = TrimmedTicker(e.Ticker);
            if (i == 0) {
                if (padBlanks(e.Ticker, StockEntry::TickerCapacity) != MarketIndexTicker)
                    add("stock.idx", n, "the first record is not the market index (######)");
                continue;
            }
            if (ticker.empty()) {
                add("stock.idx", n, "has no ticker");
            } else if (!NamesFileInDataFolder(ticker)) {
                add("stock.idx", n,
                    "the ticker " + ticker + " would name a file outside the data folder");
            } else if (ticker.find(' ') != std::string::npos) {
                add("stock.idx", n, "the ticker \"" + ticker + "\" has a blank inside");
            } else if (UpperCaseLetters(ticker) != ticker) {
                add("stock.idx", n, "the ticker " + ticker + " is not in upper case");
            }
            if (!tickers.insert(padBlanks(e.Ticker, StockEntry::TickerCapacity)).second ||
                padBlanks(e.Ticker, StockEntry::TickerCapacity) == MarketIndexTicker) {
                add("stock.idx", n, "the ticker " + ticker + " is on file twice");
            }
        }
        std::vector<StockEntry> sorted = entries;
        SortStockEntries(sorted, state_.Settings.SortOrder == 'T' ? 'T' : 'N');
        if (sorted != entries) add("stock.idx", {}, "is not in its sort order", Mend::ByRepair);
        return true;
    }

    void checkPriceFile(const std::string& dir, const std::string& ticker) {
        const std::string name = trimTrailingBlanks(ticker) + std::string(PriceFileExtension);
        const std::string path = dir + name;
        if (platform::fileKind(path) == platform::FileKind::Missing) return;  // no prices yet
        std::vector<std::uint8_t> bytes;
        if (!read(path, name, bytes)) return;
        if (const std::size_t cut = bytes.size() % PriceRecord::Size; cut != 0) {
            add(name, {}, "ends in a record cut short (" + std::to_string(cut) + " bytes)",
                Mend::ByRepair);
            bytes.resize(bytes.size() - cut);
        }
        const std::size_t count = bytes.size() / PriceRecord::Size;
        bool ordered = true;
        std::map<double, std::int64_t> days;
        double previous = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const PriceRecord r = PriceRecord::decode(recordAt<PriceRecord>(bytes, i));
            ++result_.records;
            const auto n = static_cast<std::int64_t>(i + 1);
            const auto day = DateOfSerial(r.DateSerial);
            if (!day) {
                add(name, n, "the day number is no date");
            } else {
                std::set<std::string> texts;
                for (DateOrder order : {DateOrder::DayFirst, DateOrder::MonthFirst})
                    texts.insert(FormatDate(order, day->year, day->month, day->day));
                if (!texts.count(r.DateText)) {
                    add(name, n,
                        "the date text \"" + r.DateText + "\" is not the day " +
                            IsoDateOfSerial(r.DateSerial));
                }
                if (auto [at, fresh] = days.emplace(r.DateSerial, n); !fresh) {
                    add(name, n,
                        "a second record for " + IsoDateOfSerial(r.DateSerial) +
                            " (the first is record " + std::to_string(at->second) + ")");
                }
            }
            if (i > 0 && r.DateSerial < previous) ordered = false;
            previous = r.DateSerial;
            if (r.Low > r.High)
                add(name, n, "the low is above the high");
            else if (r.Close > r.High || r.Close < r.Low)
                add(name, n, "the close lies outside the day's low to high");
            if (r.Volume < 0) add(name, n, "the volume is below 0");
        }
        if (!ordered) add(name, {}, "is not in date order", Mend::ByRepair);
    }

    void checkPriceFiles(const std::string& dir, const std::vector<StockEntry>& entries) {
        std::set<std::string> named;
        for (const StockEntry& e : entries) {
            if (!NamesFileInDataFolder(e.Ticker)) continue;
            const std::string ticker = TrimmedTicker(e.Ticker);
            if (!named.insert(ticker).second) continue;
            checkPriceFile(dir, e.Ticker);
        }
        const std::string pattern = "*" + std::string(PriceFileExtension);
        for (const platform::DirEntry& f : platform::findFiles(dir, pattern)) {
            const std::string ticker = f.name.substr(0, f.name.size() - PriceFileExtension.size());
            if (!named.count(ticker))
                add(f.name, {}, "is a price file that no stock of the list names");
        }
    }

    void checkLeftovers(const std::string& dir) {
        const auto leftover = [this](const std::string& path, const std::string& name,
                                     const std::string& what) {
            if (platform::fileKind(path) != platform::FileKind::Missing ||
                platform::followLinks(path) != path) {
                add(name, {}, what, Mend::ByRepair);
            }
        };
        // Working copies: each target has its own ("BHM.pce.$$$"); older versions shared
        // "temp.$$$". The start removes them, in the data folder and beside startup.dat.
        for (const platform::DirEntry& f : platform::findFiles(dir, "*")) {
            if (isWorkingCopyName(f.name)) {
                add(f.name, {}, "is a working copy left by a cut-short change", Mend::ByRepair);
            }
        }
        const std::string settings = platform::followLinks(StartupFilePath(state_));
        const std::string settingsFolder = platform::folderOf(settings);
        if (settingsFolder != dir) {
            for (const std::string& temp :
                 {tempFileBeside(settings), settingsFolder + std::string(TempFileName)}) {
                leftover(temp, temp.substr(settingsFolder.size()) + " (beside startup.dat)",
                         "is a working copy left by a cut-short change");
            }
        }
        if (platform::fileKind(IndexFilePath(state_)) != platform::FileKind::Missing) {
            leftover(OldIndexFilePath(state_), std::string(OldIndexFileName),
                     "is the old index left by a cut-short re-sort");
        }
        for (const auto& f : platform::findFiles(dir, "*" + std::string(DeletedMark))) {
            add(f.name, {}, "is the price file of a deletion that a crash cut short",
                Mend::ByRepair);
        }
        for (const auto& f : platform::findFiles(dir, "*" + std::string(UnsortedMark))) {
            add(f.name, {}, "marks a price file whose sort a crash cut short", Mend::ByRepair);
        }
    }

    ProgramState& state_;
    DatabaseCheck result_;
};

}  // namespace

DatabaseCheck CheckDatabase(ProgramState& state) {
    return Checker(state).check();
}

void RepairDatabase(ProgramState& state) {
    // An index whose re-sort was cut short between its rename and the new file: the start's
    // repair, the old index given its name back.
    if (platform::fileKind(IndexFilePath(state)) == platform::FileKind::Missing &&
        platform::fileKind(OldIndexFilePath(state)) == platform::FileKind::Regular) {
        (void)platform::renameFile(OldIndexFilePath(state), IndexFilePath(state));
    }
    RepairCutRecords(state);
    FinishStockDeletions(state);
    SortMarkedPriceFiles(state);
    // Files out of date order without a mark (written by another program) sort the same way; a
    // file in order is not written.
    std::vector<std::uint8_t> bytes;
    if (readWholeFile(IndexFilePath(state), StockEntry::Size, bytes)) {
        for (const StockEntry& e : decodeAll<StockEntry>(bytes)) {
            const std::string prices = PriceFileNameFor(state, e.Ticker);
            if (NamesFileInDataFolder(e.Ticker) &&
                platform::fileKind(prices) == platform::FileKind::Regular) {
                (void)SortPriceFile(prices);
            }
        }
    }
    if (platform::fileKind(IndexFilePath(state)) == platform::FileKind::Regular)
        ReindexStocks(state);
}

}  // namespace vantrel
