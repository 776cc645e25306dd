// CsvImportReport.
#include "cli/csv_import_report.h"

#include "cli/text_output.h"
#include "db/dates.h"
#include "db/io_error.h"

namespace vantrel::cli {
namespace {

std::string counted(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string reasonsText(const std::array<std::int64_t, SkipReasonCount>& skipped) {
    std::string reasons;
    for (std::size_t i = 0; i < SkipReasonCount; ++i) {
        if (skipped[i] == 0) continue;
        if (!reasons.empty()) reasons += ", ";
        reasons += std::to_string(skipped[i]) + " " +
                   std::string(SkipReasonText(static_cast<SkipReason>(i)));
    }
    return reasons;
}

std::string recordLine(const CsvRow& row) {
    const PriceRecord& r = row.record;
    char text[160];
    std::snprintf(text, sizeof text, "    %-6s %s  high %s  low %s  close %s  volume %d",
                  row.ticker.c_str(), r.DateText.c_str(), ShortestPriceText(r.High).c_str(),
                  ShortestPriceText(r.Low).c_str(), ShortestPriceText(r.Close).c_str(),
                  static_cast<int>(r.Volume));
    return text;
}

}  // namespace

std::string PossibleSplitText(const PossibleSplit& s) {
    return "possible split: " + s.ticker + " on " + IsoDateOfSerial(s.dateSerial) + ", close " +
           ShortestPriceText(s.after) + " after " + ShortestPriceText(s.before) + " (" + s.factor +
           "?); if so, vantrel split corrects the prices before it";
}

CsvImportReport::CsvImportReport(std::ostream& out, std::ostream& err, OutputFormat format,
                                 WriteMode mode)
    : out_(out), err_(err), format_(format), dryRun_(mode == WriteMode::DryRun) {
    if (format_ != OutputFormat::Text) {
        rows_ = std::make_unique<RecordWriter>(
            out_, format_,
            std::vector<Field>{{"file", FieldType::Text},
                               {"ticker", FieldType::Text},
                               {"added", FieldType::Integer},
                               {"already_on_file", FieldType::Integer},
                               {"skipped", FieldType::Integer},
                               {"new_stock", FieldType::Boolean},
                               {"possible_splits", FieldType::Text},
                               {"error", FieldType::Text}});
    }
}

CsvImportReport::~CsvImportReport() = default;

void CsvImportReport::row(const std::string& file, const std::string& ticker, std::int64_t added,
                          std::int64_t onFile, std::int64_t skipped, bool newStock,
                          const std::string& splits, const std::string& error) {
    const Cell cells[] = {Cell::Text(file),      Cell::Text(ticker),     Cell::Integer(added),
                          Cell::Integer(onFile), Cell::Integer(skipped), Cell::Boolean(newStock),
                          Cell::Text(splits),    Cell::Text(error)};
    rows_->write(cells);
}

void CsvImportReport::failed(const std::string& file, const std::string& why) {
    ++files_;
    ++failures_;
    if (rows_) {
        row(file, "", 0, 0, 0, false, "", why);
        return;
    }
    err_ << "vantrel: " << EscapedControls(file) << ": not imported: " << EscapedControls(why)
         << "\n";
}

void CsvImportReport::imported(const std::string& file, const CsvReading& reading,
                               const CsvImportResult& r) {
    ++files_;
    added_ += r.added;
    skipped_ += r.skippedTotal() - r.onFileTotal();
    for (const CsvStockCount& s : r.stocks)
        if (s.added > 0) stocks_.insert(s.ticker);  // the stocks that receive records
    const bool failedHere = !r.error.empty() || r.ioError != 0;
    if (failedHere) ++failures_;
    const std::string name = EscapedControls(file);
    const std::string would = dryRun_ ? "would be " : "";
    if (rows_) {
        const std::int64_t otherSkips = r.skippedTotal() - r.onFileTotal();
        row(file, "", 0, 0, otherSkips, false, "", r.error);
        for (const CsvStockCount& s : r.stocks) {
            std::string splits;
            for (const PossibleSplit& p : r.splits) {
                if (p.ticker != s.ticker) continue;
                if (!splits.empty()) splits += "; ";
                splits += IsoDateOfSerial(p.dateSerial) + " " + p.factor;
            }
            row(file, s.ticker, s.added, s.onFile, 0, s.newStock, splits, {});
        }
        return;
    }
    if (dryRun_ && reading.layout) {
        const CsvLayout& l = *reading.layout;
        out_ << name << ": " << SeparatorName(l.separator) << "-separated, decimal "
             << (l.decimalComma ? "comma" : "point") << "; columns "
             << EscapedControls(TakenColumnsText(l)) << "; dates "
             << (reading.dateForm.empty() ? "-" : reading.dateForm)
             << (reading.dateOrderFromFile ? "" : " (day and month read in the database's order)")
             << "; " << EscapedControls(StockSourceText(r)) << "\n";
        if (!r.first.empty()) {
            out_ << "  first records:\n";
            for (const CsvRow& row : r.first) out_ << EscapedControls(recordLine(row)) << "\n";
            out_ << "  last records:\n";
            for (const CsvRow& row : r.last) out_ << EscapedControls(recordLine(row)) << "\n";
        }
    }
    if (!r.error.empty()) {
        err_ << "vantrel: " << name << ": not imported: " << EscapedControls(r.error) << "\n";
        return;
    }
    std::string line = name + ": " + counted(r.added, "record ", "records ") + would + "added";
    if (const std::int64_t skipped = r.skippedTotal(); skipped > 0) {
        line += ", " + counted(skipped, "line ", "lines ") + would + "skipped (" +
                reasonsText(r.skipped) + ")";
    }
    if (!r.notOnFile.empty()) {
        line += "; not on file:";
        for (const std::string& t : r.notOnFile) line += " " + t;
        line += " (--add-missing adds them)";
    }
    err_ << "vantrel: " << EscapedControls(line) << "\n";
    for (const CsvStockCount& s : r.stocks) {
        std::string stock = "  " + s.ticker + ": " + std::to_string(s.added) + " " + would +
                            "added, " + std::to_string(s.onFile) + " already on file";
        if (s.newStock) stock += "; " + would + "added to the stock list";
        if (s.records > MaxPriceRecords) {
            stock += "; " + std::to_string(s.records) + " records on file, more than the " +
                     std::to_string(MaxPriceRecords) + " that Add Prices takes";
        }
        err_ << "vantrel: " << EscapedControls(stock) << "\n";
    }
    for (const PossibleSplit& p : r.splits)
        err_ << "vantrel:   " << EscapedControls(PossibleSplitText(p)) << "\n";
    if (r.ioError != 0) {
        err_ << "vantrel: " << name << ": stopped by a file error: "
             << EscapedControls(IOErrorText(r.ioError) + " " + r.ioErrorFile) << "\n";
    }
}

void CsvImportReport::finish() {
    if (rows_) {
        rows_->finish();
        return;
    }
    if (files_ < 2) return;
    err_ << "vantrel: " << files_ << " files: " << counted(added_, "record ", "records ")
         << (dryRun_ ? "would be " : "") << "added to "
         << counted(static_cast<std::int64_t>(stocks_.size()), "stock", "stocks");
    if (skipped_ > 0) err_ << ", " << counted(skipped_, "line", "lines") << " skipped";
    if (failures_ > 0) err_ << ", " << counted(failures_, "file", "files") << " not imported";
    err_ << "\n";
}

}  // namespace vantrel::cli
