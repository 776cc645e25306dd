// The per-file report of the import commands.
#include "cli/import_report.h"

#include <sstream>

namespace vantrel::cli {
namespace {

// "already on file" -> "already_on_file".
std::string fieldNameOf(std::string_view text) {
    std::string name(text);
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return name;
}

}  // namespace

std::vector<Field> ImportReportFields() {
    std::vector<Field> fields = {{"file", FieldType::Text},
                                 {"dry_run", FieldType::Boolean},
                                 {"added", FieldType::Integer},
                                 {"skipped", FieldType::Integer}};
    for (std::size_t i = 0; i < SkipReasonCount; ++i) {
        fields.push_back(
            {fieldNameOf(SkipReasonText(static_cast<SkipReason>(i))), FieldType::Integer});
    }
    fields.push_back({"not_in_list", FieldType::TextList});
    return fields;
}

ImportReport::ImportReport(std::ostream& out, std::ostream& err, OutputFormat format,
                           WriteMode mode)
    : err_(err), dryRun_(mode == WriteMode::DryRun) {
    if (format != OutputFormat::Text) rows_.emplace(out, format, ImportReportFields());
}

void ImportReport::add(const std::string& file, const ImportResult& r) {
    if (!rows_) {
        err_ << "vantrel: " << EscapedControls(ImportSummaryLine(file, r, WriteModeOf(dryRun_)))
             << "\n";
        return;
    }
    std::vector<Cell> row = {Cell::Text(file), Cell::Boolean(dryRun_), Cell::Integer(r.added),
                             Cell::Integer(r.skippedTotal())};
    for (std::size_t i = 0; i < SkipReasonCount; ++i) {
        row.push_back(Cell::Integer(r.skippedFor(static_cast<SkipReason>(i))));
    }
    std::vector<std::string> notInList;
    for (const TickerLines& t : r.tickersNotInList) notInList.push_back(t.ticker);
    row.push_back(Cell::TextList(std::move(notInList)));
    rows_->write(row);
}

std::string ImportSummaryLine(const std::string& file, const ImportResult& r, WriteMode mode) {
    const bool dryRun = mode == WriteMode::DryRun;
    std::ostringstream line;
    line << file << ": " << r.added << (r.added == 1 ? " record " : " records ")
         << (dryRun ? "would be added" : "added") << ", " << r.skippedTotal()
         << (r.skippedTotal() == 1 ? " line" : " lines") << (dryRun ? " would be" : "")
         << " skipped";
    std::string reasons;
    for (std::size_t i = 0; i < SkipReasonCount; ++i) {
        const auto reason = static_cast<SkipReason>(i);
        if (r.skippedFor(reason) == 0) continue;
        if (!reasons.empty()) reasons += ", ";
        reasons += std::to_string(r.skippedFor(reason)) + " " + std::string(SkipReasonText(reason));
    }
    if (!reasons.empty()) line << " (" << reasons << ")";
    if (!r.tickersNotInList.empty()) {
        line << "; not in the stock list:";
        const char* separator = " ";
        for (const TickerLines& t : r.tickersNotInList) {
            line << separator << t.ticker << " (" << t.lines
                 << (t.lines == 1 ? " line)" : " lines)");
            separator = ", ";
        }
    }
    return line.str();
}

}  // namespace vantrel::cli
