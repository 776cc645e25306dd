// What `import csv` and `fetch` tell about each file they imported: one line per file, stock
// and possible split on stderr, or rows of named columns on stdout (--format); with --dry-run
// the recognised layout and the first and last records as they would be stored.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "cli/output_format.h"
#include "db/write_mode.h"
#include "import/csv_import.h"

namespace vantrel::cli {

class CsvImportReport {
  public:
    CsvImportReport(std::ostream& out, std::ostream& err, OutputFormat format, WriteMode mode);
    ~CsvImportReport();

    // A file that could not be read or imported at all.
    void failed(const std::string& file, const std::string& why);
    // A file imported (or, in a dry run, counted).
    void imported(const std::string& file, const CsvReading& reading, const CsvImportResult& r);
    // The closing line over every file (text only); the rows' array is closed.
    void finish();

    bool anyFailed() const { return failures_ > 0; }

  private:
    void row(const std::string& file, const std::string& ticker, std::int64_t added,
             std::int64_t onFile, std::int64_t skipped, bool newStock, const std::string& splits,
             const std::string& error);

    std::ostream& out_;
    std::ostream& err_;
    OutputFormat format_;
    bool dryRun_;
    std::unique_ptr<RecordWriter> rows_;
    std::int64_t files_ = 0, failures_ = 0, added_ = 0, skipped_ = 0;
    std::set<std::string> stocks_;
};

// "possible split: AAPL on 2024-06-10, close 52.3 after 210 (4 for 1?); ..." naming the
// command that fixes the older prices.
std::string PossibleSplitText(const PossibleSplit& split);

}  // namespace vantrel::cli
