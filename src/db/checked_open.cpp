// The checked opening of the data files.
#include "db/checked_open.h"

#include <algorithm>

#include "db/database.h"
#include "db/safe_replace.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {

bool OpenIndexForList(std::int64_t start, std::int64_t& count) {
    count = 0;
    BindIndexFile();
    const std::string path = IndexFilePath();
    if (platform::fileExists(path) && !hasWholeRecords(path, StockEntry::Size)) return false;
    StockIndexFile& index = State().IndexFile;
    if (!index.open()) {
        // Only a missing index is made anew: one that is there but failed to open keeps its
        // stocks, and the cause is reported.
        const int code = platform::takeIoResult();
        if (code != platform::io::FileNotFound) {
            platform::failIo(code);
            index.close();
            return false;
        }
        (void)index.rewrite();  // a failure stays pending for the caller's check
    }
    count = index.size();
    (void)index.seek(std::min(start, count));
    return true;
}

bool CountRecords(const std::string& path, std::size_t recordSize, std::int64_t& count) {
    count = 0;
    if (!platform::fileExists(path)) return true;
    if (!RepairCutRecord(path, recordSize)) return false;
    std::int64_t bytes = fileByteLength(path);
    if (bytes < 0) return false;
    count = bytes / static_cast<std::int64_t>(recordSize);
    return true;
}

bool CountPriceRecords(const std::string& path, std::int64_t& count) {
    return CountRecords(path, PriceRecord::Size, count);
}

}  // namespace vantrel
