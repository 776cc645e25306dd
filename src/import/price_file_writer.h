// Adds imported records to the price files of their tickers: each record that belongs after
// every date on file is appended at once, so that an interruption keeps every record written so
// far; a date already on file is not added again. Each ticker's file, once written to, stays
// open with its length known until the end (the least used are closed when the system's limit
// of open files is near), so that a file listing a day of every stock at a time opens each file
// once. From the first record older than a file's newest, that file's records are held back and
// the file is written whole, in date order, through the safe rewrite at the end: no reader ever
// sees it out of date order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "db/price_record.h"
#include "import/known_dates.h"
#include "platform/record_file.h"

namespace vantrel {

class PriceFileWriter {
  public:
    enum class Outcome { Added, AlreadyOnFile, Failed };

    // dryRun: nothing is written; the answers are what a real run would give. `earlier` (dry
    // runs only, may be null) holds the dates that the files before this one would have added;
    // the dates this one would add are put there too.
    PriceFileWriter(std::string dataPath, bool dryRun,
                    std::map<std::string, std::vector<double>>* earlier = nullptr);
    ~PriceFileWriter();

    Outcome add(const std::string& ticker, const PriceRecord& record);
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
        KnownDates dates;  // every DateSerial on file
        double newest = 0;
        bool outOfOrder = false;             // the file's records were not in date order before
        std::vector<std::uint8_t> heldBack;  // records for the rewrite at the end, encoded
        bool holding = false;                // a record older than the newest has come
        std::int64_t added = 0;
        platform::RecordFile file;
    };
    TickerFile* fileFor(const std::string& ticker);
    void learnDates(TickerFile& f, std::span<const std::uint8_t> bytes);
    bool openAndLearn(TickerFile& f);
    bool openForAppend(TickerFile& f);
    // The file's records and the held-back ones, written whole in date order.
    platform::IoResult rewriteInOrder(TickerFile& f);
    // Keeps `result`'s code (31 for a success given as a failure) and `path` as the error.
    bool fail(const std::string& path, const platform::IoResult& result);
    bool closeFile(TickerFile& f);
    bool closeAll();
    // Closes the least recently used open file when as many are open as may be.
    bool makeRoomToOpen();

    std::string dataPath_;
    bool dryRun_;
    std::map<std::string, std::vector<double>>* earlier_;
    std::map<std::string, std::unique_ptr<TickerFile>> files_;
    std::size_t open_ = 0;      // files open now
    std::size_t mostOpen_ = 0;  // files that may be open at once
    std::uint64_t uses_ = 0;
    int errorCode_ = 0;
    std::string errorFile_;
    std::set<std::string> foldersToFlush_;  // of the files rewritten, flushed once at the end
};

}  // namespace vantrel
