// Importing a CSV price file that was read (csv_reader.h): each row's stock found by its ticker
// column, the stock named for the file, or the file's name; stocks not on file skipped or added;
// the records written through the writer of the other imports under the writers' lock, taken
// only for the writing; then what a person should look at (possible splits, full files).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "db/program_state.h"
#include "db/writer_lock.h"
#include "import/csv_reader.h"

namespace vantrel {

struct CsvImportOptions {
    std::string dataPath;      // ending with "/"
    std::string stock;         // the stock of a file without a ticker column ("" none)
    bool stockForAll = false;  // every row goes to `stock`, whatever its ticker column says
    bool addMissing = false;   // tickers not on file become stocks named after them
    bool dryRun = false;       // count and show; write nothing and take no lock
};

// Takes the writers' lock for the writing; false when the database is busy (nothing written).
using CsvLockTaker = std::function<bool(WriterLock&)>;

struct CsvStockCount {
    std::string ticker;
    std::int64_t added = 0;
    std::int64_t onFile = 0;   // dates the stock already had
    std::int64_t records = 0;  // the price file's records afterwards
    bool newStock = false;     // added to the stock list by this import
};

// A close that differs from the day before by a factor a split gives.
struct PossibleSplit {
    std::string ticker;
    double dateSerial = 0;
    double before = 0, after = 0;  // the closes
    std::string factor;            // new shares for old: "2 for 1", "1 for 10", "3 for 2"
};

struct CsvImportResult {
    std::string error;      // nothing was imported: why (an unplaced header, no stock for the file)
    bool busy = false;      // the lock could not be taken: nothing was written
    std::string stockFrom;  // "ticker column", "named stock", "file name"
    std::string stock;      // the stock of every row, when it is not the ticker column's
    std::int64_t added = 0;
    std::array<std::int64_t, SkipReasonCount> skipped{};
    std::vector<SkippedLine> skippedLines;
    std::vector<CsvStockCount> stocks;   // in byte order of their tickers
    std::vector<std::string> notOnFile;  // tickers skipped for it, in byte order
    std::vector<PossibleSplit> splits;
    std::vector<CsvRow> first, last;  // the first and last five rows to be imported
    int ioError = 0;  // a file error stopped the writing: its code and file; what was added stays
    std::string ioErrorFile;

    std::int64_t skippedTotal() const;
    std::int64_t onFileTotal() const;
};

// Where the rows' stocks came from, for people: "stocks from the ticker column", "stock BHM,
// as chosen", "stock BHM, from the file name".
std::string StockSourceText(const CsvImportResult& result);

// The stock that a file's name gives when it is on file ("AAPL.csv", "aapl.us.txt": AAPL).
std::optional<std::string> StockFromFileName(const std::string& name,
                                             const std::set<std::string>& listed);

// Imports the rows of `reading`, read from the file `name`.
CsvImportResult ImportCsvReading(ProgramState& state, const std::string& name,
                                 const CsvReading& reading, const CsvImportOptions& options,
                                 const CsvLockTaker& lock);

// The split that turns the close `before` into `after` within 3 % ("2 for 1" when it halves,
// "1 for 10", "3 for 2"), or "" when there is none.
std::string SplitFactor(double before, double after);

}  // namespace vantrel
