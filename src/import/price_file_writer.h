// Adds imported records to the price files of their tickers: each record that belongs after
// every date on file is appended at once, so that an interruption keeps every record written so
// far; a date already on file is not added again. Each ticker's file, once written to, stays
// open with its length known until the end (the least used are closed when the system's limit
// of open files is near), so that a file listing a day of every stock at a time opens each file
// once. From the first record older than a file's newest, that file's records are held back and
// the file is written whole, in date order, through the safe rewrite at the end: no reader ever
// sees it out of date order. A caller that knows an older record of the ticker is still to come
// (a file listing the newest day first) says so, and the record is held back at once: when
// every record held back is newer than the file's records, they are appended at the end in date
// order, one write each, and the file is not rewritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/price_record.h"
#include "db/write_mode.h"
#include "import/known_dates.h"
#include "platform/record_file.h"

namespace vantrel {

// For records about to be added in this order, each given by `recordAt(i)` as its ticker and
// DateSerial (nothing for one that will not be added): whether a later one of the same ticker is
// older, which PriceFileWriter::add is told.
std::vector<bool> OlderRecordFollows(
    std::size_t count,
    const std::function<std::optional<std::pair<std::string_view, double>>(std::size_t)>& recordAt);

class PriceFileWriter {
  public:
    enum class Outcome { Added, AlreadyOnFile, Failed };

    // A dry run writes nothing; the answers are what a real run would give. `earlier` (dry runs
    // only, may be null) holds the dates that the files before this one would have added; the
    // dates this one would add are put there too.
    PriceFileWriter(std::string dataPath, WriteMode mode,
                    std::map<std::string, std::vector<double>>* earlier = nullptr);
    ~PriceFileWriter();

    // olderFollows: a record of the ticker older than this one is still to be added.
    Outcome add(const std::string& ticker, const PriceRecord& record, bool olderFollows = false);
    // Puts the files that took records out of date order back in order and flushes every file
    // written to the disk, telling `saved` as the count of files done grows (for a large
    // database this takes seconds). False on the first failure.
    bool finish(const std::function<void(std::size_t done, std::size_t files)>& saved = {});

    // After a failure: the file layer's code and the file it concerned.
    int errorCode() const { return errorCode_; }
    const std::string& errorFile() const { return errorFile_; }
    // The tickers that received records, in byte order.
    std::vector<std::string> tickersAdded() const;
    // The records added to the ticker's file.
    std::int64_t addedTo(const std::string& ticker) const;

  private:
    struct TickerFile {
        std::int64_t length = 0;  // bytes, while `file` is open
        std::uint64_t lastUse = 0;
        std::string path;
        KnownDates dates;                    // every DateSerial on file
        double newest = 0;                   // of the dates known, held-back ones included
        double newestOnFile = 0;             // of the records in the file, when it holds any
        bool holdsRecords = false;           // the file holds a record
        bool onDisk = false;                 // the file exists (found, or made by this import)
        bool outOfOrder = false;             // the file's records were not in date order before
        std::vector<std::uint8_t> heldBack;  // records written at the end, encoded
        bool holding = false;                // records are held back for the end
        std::int64_t added = 0;
        platform::RecordFile file;
    };
    TickerFile* fileFor(const std::string& ticker);
    void learnDates(TickerFile& f, std::span<const std::uint8_t> bytes);
    bool openAndLearn(TickerFile& f);
    bool openForAppend(TickerFile& f);
    // The file's records and the held-back ones, written whole in date order.
    platform::IoResult rewriteInOrder(TickerFile& f);
    // The held-back records appended in date order, when all are newer than the file's records;
    // otherwise the file is rewritten in order.
    bool saveHeldBack(TickerFile& f);
    bool append(TickerFile& f, std::span<const std::uint8_t> record, double serial);
    // Keeps `result`'s code (31 for a success given as a failure) and `path` as the error.
    bool fail(const std::string& path, const platform::IoResult& result);
    bool closeFile(TickerFile& f);
    bool closeAll();
    // Closes the least recently used open file when as many are open as may be.
    bool makeRoomToOpen();

    std::string dataPath_;
    bool dryRun_;
    std::map<std::string, std::vector<double>>* earlier_;
    std::map<std::string, std::unique_ptr<TickerFile>> files_;  // in byte order, for the saving
    std::unordered_map<std::string, TickerFile*> lookup_;       // the same, found per line
    std::size_t open_ = 0;                                      // files open now
    std::size_t mostOpen_ = 0;                                  // files that may be open at once
    std::uint64_t uses_ = 0;
    int errorCode_ = 0;
    std::string errorFile_;
    std::vector<std::uint8_t> readRoom_;    // a price file's bytes, while its dates are learnt
    std::set<std::string> foldersToFlush_;  // of the files rewritten, flushed once at the end
};

}  // namespace vantrel
