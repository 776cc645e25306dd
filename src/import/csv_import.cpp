// ImportCsvReading: the stock of each row, the lock around the writing, and the checks after.
#include "import/csv_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "db/database.h"
#include "db/real6.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/stock_addition.h"
#include "db/ticker_rules.h"
#include "import/price_file_writer.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

constexpr std::size_t kPreviewRows = 5;

// Where a row goes: a ticker on file, a ticker to be added, or the reason it is skipped.
struct Target {
    std::string ticker;
    std::optional<SkipReason> skip;
    bool missing = false;  // not on file: added when the options say so

    static Target to(std::string ticker) { return {std::move(ticker), std::nullopt, false}; }
    static Target skipped(std::string ticker, SkipReason r) {
        return {std::move(ticker), r, false};
    }
};

// The bare ticker of a suffixed one ("AAPL.US" gives AAPL), "" when there is no suffix.
std::string bareTicker(const std::string& t) {
    const std::size_t dot = t.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == t.size()) return {};
    return t.substr(0, dot);
}

Target columnTarget(const std::string& t, const std::set<std::string>& listed, bool addMissing) {
    if (listed.count(t) != 0) return Target::to(t);
    const std::string bare = bareTicker(t);
    if (!bare.empty() && listed.count(bare) != 0) return Target::to(bare);
    if (!IsSafeTicker(t)) return Target::skipped(t, SkipReason::UnsafeTicker);
    // A suffixed ticker too long for a stock of its own is added as its bare ticker.
    const std::string candidate =
        (t.size() > StockEntry::TickerCapacity && !bare.empty()) ? bare : t;
    if (candidate.size() > StockEntry::TickerCapacity)
        return Target::skipped(t, SkipReason::TickerTooLong);
    if (!addMissing) return Target::skipped(t, SkipReason::NotOnFile);
    return {candidate, std::nullopt, true};
}

// The closes of a stock by date: those on file, with the imported ones.
std::map<double, double> closesOf(const std::string& path, std::int64_t& records) {
    std::map<double, double> closes;
    std::vector<std::uint8_t> bytes;
    records = 0;
    if (readWholeRecords(path, PriceRecord::Size, bytes)) {
        records = static_cast<std::int64_t>(recordCount<PriceRecord>(bytes));
        for (std::size_t i = 0; i < recordCount<PriceRecord>(bytes); ++i)
            closes[PriceRecord::dateSerialAt(bytes, i)] = PriceRecord::closeAt(bytes, i);
    }
    return closes;
}

class CsvImporter {
  public:
    CsvImporter(ProgramState& state, const std::string& name, const CsvReading& reading,
                const CsvImportOptions& o, const CsvLockTaker& lock)
        : state_(state), name_(name), reading_(reading), options_(o), lock_(lock) {}

    CsvImportResult run() {
        if (!reading_.layout) {
            result_.error = reading_.error;
            return std::move(result_);
        }
        result_.skipped = reading_.skipped;
        result_.skippedLines = reading_.skippedLines;
        std::set<std::string> listed = StockListTickers(options_.dataPath);
        if (!chooseFileStock(listed)) return std::move(result_);
        result_.stock = fileStock_;

        WriterLock lock;
        if (!options_.dryRun) {
            if (!lock_(lock)) {
                result_.busy = true;
                return std::move(result_);
            }
            // Under the lock the list is read again: another program may have changed it, and
            // the stock chosen before may be gone (its records would make a file of no stock).
            listed = StockListTickers(options_.dataPath);
            if (!fileStock_.empty() && listed.count(fileStock_) == 0) {
                result_.error = "the stock " + fileStock_ + " is no longer on file";
                return std::move(result_);
            }
        }
        std::vector<Target> targets = resolve(listed);
        if (!options_.dryRun && options_.addMissing && !addMissingStocks(targets))
            return std::move(result_);
        write(targets);
        lock.release();
        check();
        return std::move(result_);
    }

  private:
    // The stock of a file without a ticker column; false (with the error) when there is none.
    bool chooseFileStock(const std::set<std::string>& listed) {
        const bool column = reading_.layout->ticker != CsvLayout::None;
        if (options_.stockForAll || (!column && !options_.stock.empty())) {
            fileStock_ = options_.stock;
            result_.stockFrom = "named stock";
            return true;
        }
        if (column) {
            result_.stockFrom = "ticker column";
            return true;
        }
        if (auto fromName = StockFromFileName(name_, listed)) {
            fileStock_ = *fromName;
            result_.stockFrom = "file name";
            return true;
        }
        result_.error = "the file has no ticker column and its name is no stock on file";
        return false;
    }

    std::vector<Target> resolve(const std::set<std::string>& listed) const {
        std::vector<Target> targets;
        targets.reserve(reading_.rows.size());
        for (const CsvRow& row : reading_.rows) {
            targets.push_back(fileStock_.empty()
                                  ? columnTarget(row.ticker, listed, options_.addMissing)
                                  : Target::to(fileStock_));
        }
        return targets;
    }

    // Adds the stocks that the rows name and the list lacks, by the code of Add Stock.
    bool addMissingStocks(std::vector<Target>& targets) {
        std::set<std::string> tried;
        std::set<std::string> refused;
        for (const Target& t : targets) {
            if (!t.missing || !tried.insert(t.ticker).second) continue;
            const std::optional<Ticker> ticker = Ticker::Parse(t.ticker);
            if (!ticker) {
                refused.insert(t.ticker);
                continue;
            }
            const StockAdditionResult addition = AddStockToIndex(state_, t.ticker, *ticker);
            switch (addition.outcome) {
                case StockAddition::Added:
                    newStocks_.insert(t.ticker);
                    break;
                case StockAddition::AlreadyOnFile:
                    break;
                case StockAddition::TooManyStocks:
                    refused.insert(t.ticker);
                    break;
                case StockAddition::Failed:
                    result_.ioError = addition.failure.code;
                    result_.ioErrorFile = IndexFilePath(state_);
                    return false;
            }
        }
        for (Target& t : targets)
            if (t.missing && refused.count(t.ticker) != 0) t.skip = SkipReason::NotOnFile;
        return true;
    }

    void skip(const CsvRow& row, SkipReason reason) {
        ++result_.skipped[static_cast<std::size_t>(reason)];
        if (result_.skippedLines.size() < ImportResult::MaxSkippedLines)
            result_.skippedLines.push_back({row.lineNumber, reason, row.ticker});
    }

    void write(const std::vector<Target>& targets) {
        PriceFileWriter writer(options_.dataPath, WriteModeOf(options_.dryRun));
        const std::vector<bool> olderFollows = OlderRecordFollows(
            targets.size(),
            [&](std::size_t i) -> std::optional<std::pair<std::string_view, double>> {
                if (targets[i].skip) return std::nullopt;
                return std::pair<std::string_view, double>(targets[i].ticker,
                                                           reading_.rows[i].record.DateSerial);
            });
        std::set<std::string> notOnFile;
        for (std::size_t i = 0; i < targets.size() && result_.ioError == 0; ++i) {
            const Target& t = targets[i];
            const CsvRow& row = reading_.rows[i];
            if (t.skip) {
                if (*t.skip == SkipReason::NotOnFile) notOnFile.insert(t.ticker);
                skip(row, *t.skip);
                continue;
            }
            CsvStockCount& count = counts_[t.ticker];
            count.ticker = t.ticker;
            count.newStock = t.missing && (options_.dryRun || newStocks_.count(t.ticker) != 0);
            CsvRow shown = row;
            shown.ticker = t.ticker;
            if (result_.first.size() < kPreviewRows) result_.first.push_back(shown);
            last_.push_back(std::move(shown));
            if (last_.size() > kPreviewRows) last_.erase(last_.begin());
            switch (writer.add(t.ticker, row.record, olderFollows[i])) {
                case PriceFileWriter::Outcome::Added:
                    ++count.added;
                    ++result_.added;
                    added_[t.ticker].emplace_back(roundToReal6(row.record.DateSerial),
                                                  row.record.Close);
                    break;
                case PriceFileWriter::Outcome::AlreadyOnFile:
                    ++count.onFile;
                    skip(row, SkipReason::AlreadyOnFile);
                    break;
                case PriceFileWriter::Outcome::Failed:
                    result_.ioError = writer.errorCode();
                    result_.ioErrorFile = writer.errorFile();
                    break;
            }
        }
        // Also after a failure: what was written is put in order and flushed.
        if (!writer.finish() && result_.ioError == 0) {
            result_.ioError = writer.errorCode();
            result_.ioErrorFile = writer.errorFile();
        }
        result_.notOnFile.assign(notOnFile.begin(), notOnFile.end());
        result_.last = std::move(last_);
    }

    // Possible splits among the days imported and their neighbours, and each file's size.
    void check() {
        for (auto& [ticker, count] : counts_) {
            const std::string path = PriceFileNameIn(options_.dataPath, ticker);
            std::map<double, double> closes = closesOf(path, count.records);
            const auto& added = added_[ticker];
            if (options_.dryRun) {
                for (const auto& [date, close] : added) closes.emplace(date, close);
                count.records += static_cast<std::int64_t>(added.size());
            }
            const std::set<double> addedDates = [&] {
                std::set<double> s;
                for (const auto& a : added) s.insert(a.first);
                return s;
            }();
            const std::pair<const double, double>* previous = nullptr;
            for (const auto& day : closes) {
                if (previous &&
                    (addedDates.count(day.first) || addedDates.count(previous->first))) {
                    const std::string factor = SplitFactor(previous->second, day.second);
                    if (!factor.empty())
                        result_.splits.push_back(
                            {ticker, day.first, previous->second, day.second, factor});
                }
                previous = &day;
            }
            result_.stocks.push_back(count);
        }
    }

    ProgramState& state_;
    const std::string& name_;
    const CsvReading& reading_;
    const CsvImportOptions& options_;
    const CsvLockTaker& lock_;
    CsvImportResult result_;
    std::string fileStock_;
    std::set<std::string> newStocks_;
    std::map<std::string, CsvStockCount> counts_;
    std::map<std::string, std::vector<std::pair<double, double>>> added_;
    std::vector<CsvRow> last_;
};

}  // namespace

std::int64_t CsvImportResult::skippedTotal() const {
    return std::accumulate(skipped.begin(), skipped.end(), std::int64_t{0});
}

std::int64_t CsvImportResult::onFileTotal() const {
    return skipped[static_cast<std::size_t>(SkipReason::AlreadyOnFile)];
}

std::string StockSourceText(const CsvImportResult& r) {
    if (r.stockFrom == "ticker column") return "stocks from the ticker column";
    if (r.stockFrom == "file name") return "stock " + r.stock + ", from the file name";
    if (r.stock.empty()) return "no stock";  // neither a ticker column, --stock nor the name
    return "stock " + r.stock + ", as chosen";
}

std::optional<std::string> StockFromFileName(const std::string& name,
                                             const std::set<std::string>& listed) {
    std::string base =
        name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    base = UpperCaseLetters(base);
    // "BRK.B.CSV" is BRK.B when that is on file, "AAPL.US.TXT" is AAPL.
    const std::size_t lastDot = base.rfind('.');
    for (const std::string& candidate :
         {lastDot == std::string::npos ? base : base.substr(0, lastDot),
          base.substr(0, base.find('.'))}) {
        if (!candidate.empty() && listed.count(candidate) != 0) return candidate;
    }
    return std::nullopt;
}

std::string SplitFactor(double before, double after) {
    if (!(before > 0) || !(after > 0)) return {};
    const double ratio = before / after;  // 2 when one share became two
    static constexpr std::pair<double, const char*> kFactors[] = {
        {2, "2 for 1"}, {3, "3 for 1"},   {4, "4 for 1"},
        {5, "5 for 1"}, {10, "10 for 1"}, {1.5, "3 for 2"}};
    static constexpr std::pair<double, const char*> kInverses[] = {
        {2, "1 for 2"}, {3, "1 for 3"},   {4, "1 for 4"},
        {5, "1 for 5"}, {10, "1 for 10"}, {1.5, "2 for 3"}};
    for (const auto& [f, text] : kFactors)
        if (std::abs(ratio / f - 1) <= 0.03) return text;
    for (const auto& [f, text] : kInverses)
        if (std::abs(ratio * f - 1) <= 0.03) return text;
    return {};
}

CsvImportResult ImportCsvReading(ProgramState& state, const std::string& name,
                                 const CsvReading& reading, const CsvImportOptions& options,
                                 const CsvLockTaker& lock) {
    return CsvImporter(state, name, reading, options, lock).run();
}

}  // namespace vantrel
