// What an import command tells about each file it read: the one-line summary on stderr, or a
// row of named counts in the form asked for. Every import command (quote files, CSV files)
// reports through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/output_format.h"
#include "db/write_mode.h"
#include "import/quote_import.h"

namespace vantrel::cli {

// file, dry_run, added, skipped, one count per reason of a skipped line (no_ticker, bad_date,
// ...), not_in_list.
std::vector<Field> ImportReportFields();

// Reports file by file: in text the summary line goes to stderr (the data stay stdout's);
// in the other forms a row per file goes to stdout.
class ImportReport {
  public:
    ImportReport(std::ostream& out, std::ostream& err, OutputFormat format, WriteMode mode);

    void add(const std::string& file, const ImportResult& result);

  private:
    std::ostream& err_;
    bool dryRun_;
    std::optional<RecordWriter> rows_;
};

// "FILE: 12 records added, 3 lines skipped (2 bad date, 1 already on file)", and every ticker
// that is not in the stock list with the lines it took: "; not in the stock list: XYZ (1 line)".
std::string ImportSummaryLine(const std::string& file, const ImportResult& result, WriteMode mode);

}  // namespace vantrel::cli
