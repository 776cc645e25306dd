// CsvFileImportCommand and FetchPricesCommand: the menu's ways to the CSV import, with the
// preview before each file is written and one closing box for all.
#include <algorithm>

#include "db/database.h"
#include "db/dates.h"
#include "db/program_state.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"
#include "dialogs/file_dialog.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "import/csv_import.h"
#include "import/csv_input.h"
#include "import/csv_preview_dialog.h"
#include "import/fetch.h"
#include "import/import_commands.h"
#include "import/import_summary.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

constexpr const char* kTitle = "CSV File";
constexpr const char* kFetchTitle = "Fetch Prices";
constexpr std::size_t kNotesShown = 5;
constexpr const char* kNothingImportedText = "Nothing was imported.";

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the closing box tells: the records added over every file, and what needs a look.
class Totals {
  public:
    void add(const CsvImportResult& r) {
        ++files_;
        added_ += r.added;
        onFile_ += r.onFileTotal();
        skipped_ += r.skippedTotal() - r.onFileTotal();
        for (const CsvStockCount& s : r.stocks) {
            if (s.added > 0) stocks_.push_back(s.ticker);
            if (s.added > 0 && s.records > MaxPriceRecords) {
                note(s.ticker + " holds " + std::to_string(s.records) + " records, more than the " +
                     std::to_string(MaxPriceRecords) + " Add Prices takes");
            }
        }
        for (const PossibleSplit& p : r.splits) {
            note("Possible split of " + p.ticker + " on " + IsoDateOfSerial(p.dateSerial) + " (" +
                 p.factor + "?): see vantrel split");
        }
        if (!r.notOnFile.empty()) {
            std::string t = "Not in the stock list:";
            for (const std::string& n : r.notOnFile) t += " " + n;
            note(t);
        }
    }
    void note(const std::string& text) { notes_.push_back(text); }

    std::string text() const {
        std::vector<std::string> stocks = stocks_;
        std::sort(stocks.begin(), stocks.end());
        stocks.erase(std::unique(stocks.begin(), stocks.end()), stocks.end());
        // With every file cancelled or refused nothing was written: no "successfully added".
        std::string t = std::string(files_ > 0 ? ImportDoneText : kNothingImportedText) + "\r\r" +
                        std::to_string(added_) + (added_ == 1 ? " record" : " records") +
                        " added to " + std::to_string(stocks.size()) +
                        (stocks.size() == 1 ? " stock" : " stocks") + " from " +
                        std::to_string(files_) + (files_ == 1 ? " file" : " files") + "\r";
        if (onFile_ > 0) t += std::to_string(onFile_) + " already on file\r";
        if (skipped_ > 0)
            t += std::to_string(skipped_) + (skipped_ == 1 ? " line" : " lines") + " skipped\r";
        for (std::size_t i = 0; i < notes_.size() && i < kNotesShown; ++i) {
            std::string n = notes_[i];
            if (n.size() > 70) n = n.substr(0, 67) + "...";
            t += n + "\r";
        }
        if (notes_.size() > kNotesShown) t += "...\r";
        return t;
    }

  private:
    std::int64_t files_ = 0, added_ = 0, onFile_ = 0, skipped_ = 0;
    std::vector<std::string> stocks_;
    std::vector<std::string> notes_;
};

const CsvLockTaker kNoLock = [](WriterLock&) { return true; };

// Writes one counted file under the lock; false when the import must stop (busy, or a file
// error, which is shown).
bool writeCounted(Session& session, const std::string& name, const CsvReading& reading,
                  CsvImportOptions options, Totals& totals) {
    const CsvLockTaker menuLock = [&session](WriterLock& lock) {
        return LockForChange(session.State, lock);
    };
    options.dryRun = false;
    OpenWaitBox(session.App, "Importing prices - please wait...\r" + baseName(name), "Importing");
    const CsvImportResult r = ImportCsvReading(session.State, name, reading, options, menuLock);
    CloseWaitBox(session.App);
    if (r.busy) return false;
    totals.add(r);
    if (r.ioError != 0) {
        ImportResult failure;
        failure.ioError = r.ioError;
        failure.ioErrorFile = r.ioErrorFile;
        failure.added = r.added;
        ShowMessage(session.App, ImportFailureText(failure), "Error");
        return false;
    }
    return true;
}

}  // namespace

void CsvFileImportCommand(Session& session) {
    const std::vector<std::string> files =
        ChooseFiles(session.App, "*.*", "Select Stock Data File");
    Totals totals;
    std::optional<bool> addMissing;  // asked once, when the first file names a stock not on file
    bool writeAll = false;
    bool stopped = false;
    for (std::size_t i = 0; i < files.size() && !stopped; ++i) {
        const std::string& file = files[i];
        const CsvInputText in = ReadCsvInput(file);
        if (!in.error.empty()) {
            totals.note(baseName(file) + ": " + in.error);
            continue;
        }
        const CsvReading reading =
            ReadCsvText(in.text, DateOrderOf(session.State.Settings.DateFormat));
        if (!reading.layout) {
            totals.note(baseName(file) + ": " + reading.error);
            continue;
        }
        CsvImportOptions options;
        options.dataPath = DataPath(session.State);
        options.addMissing = addMissing.value_or(false);
        if (reading.layout->ticker == CsvLayout::None &&
            !StockFromFileName(file, StockListTickers(options.dataPath))) {
            // No ticker in the file, none in its name: the user names the stock.
            std::string prompt = "Enter stock for " + baseName(file);
            if (prompt.size() > 50) prompt = prompt.substr(0, 47) + "...";
            auto picked = pickStock(session, MarketIndexChoice::LeftOut, prompt, kTitle, "");
            if (!picked) {
                totals.note(baseName(file) + ": no stock chosen, nothing imported");
                continue;
            }
            options.stock = TrimmedTicker(picked->Entry.Ticker);
        }
        options.dryRun = true;
        CsvImportResult counted = ImportCsvReading(session.State, file, reading, options, kNoLock);
        if (!counted.error.empty()) {
            totals.note(baseName(file) + ": " + counted.error);
            continue;
        }
        if (!counted.notOnFile.empty() && !addMissing) {
            std::string names;
            for (std::size_t k = 0; k < counted.notOnFile.size() && k < 6; ++k)
                names += " " + counted.notOnFile[k];
            if (counted.notOnFile.size() > 6) names += " ...";
            addMissing = AskYesNo(
                session.App,
                "Not in the stock list:" + names + "\r\rAdd the tickers not on file as new stocks?",
                kTitle);
            if (*addMissing) {
                options.addMissing = true;
                counted = ImportCsvReading(session.State, file, reading, options, kNoLock);
            }
        }
        if (!writeAll) {
            switch (CsvPreviewDialog(session.App, CsvPreviewText(file, reading, counted),
                                     i + 1 < files.size())) {
                case PreviewChoice::Cancel:
                    totals.note(baseName(file) + ": cancelled, nothing written");
                    continue;
                case PreviewChoice::WriteAll:
                    writeAll = true;
                    break;
                case PreviewChoice::Write:
                    break;
            }
        }
        stopped = !writeCounted(session, file, reading, options, totals);
    }
    if (!files.empty()) ShowMessage(session.App, totals.text(), "Information");
}

void FetchPricesCommand(Session& session) {
    const SourcesReading sources = ReadSources(DataPath(session.State) + SourcesFileName);
    if (!sources.error.empty()) {
        ShowMessage(session.App, sources.error, "Error");
        return;
    }
    const std::set<std::string> listed = StockListTickers(DataPath(session.State));
    Totals totals;
    for (const std::string& ticker : listed) {
        if (ticker == MarketIndexTicker) continue;
        OpenWaitBox(session.App, "Fetching prices - please wait...\r" + ticker, kFetchTitle);
        const FetchedPrices fetched =
            FetchStockPrices(sources, DataPath(session.State), ticker,
                             DateOrderOf(session.State.Settings.DateFormat));
        CloseWaitBox(session.App);
        if (fetched.noSource) continue;
        if (!fetched.reading) {
            totals.note(fetched.name + ": " + fetched.error);
            continue;
        }
        CsvImportOptions options;
        options.dataPath = DataPath(session.State);
        options.stock = ticker;
        options.stockForAll = true;
        if (!writeCounted(session, fetched.name, *fetched.reading, options, totals)) break;
    }
    ShowMessage(session.App, totals.text(), "Information");
}

}  // namespace vantrel
