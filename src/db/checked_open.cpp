// The checked opening of the data files.
#include "db/checked_open.h"

#include <algorithm>

#include "db/database.h"
#include "db/safe_replace.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {

bool OpenIndexForList(ProgramState& state, std::int64_t start, std::int64_t& count) {
    count = 0;
    BindIndexFile(state);
    const std::string path = IndexFilePath(state);
    // A reader: a record cut short at the end is not counted (size() leaves it out); its repair
    // is the writers' work, under the lock.
    if (platform::fileExists(path) && fileByteLength(path) < 0) return false;
    StockIndexFile& index = state.IndexFile;
    if (!index.open()) {
        // Only a missing index is made (empty): one that is there but cannot be opened keeps
        // its entries, and the cause is reported.
        const int code = platform::takeIoResult();
        if (code != platform::io::FileNotFound) {
            platform::failIo(code);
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
    std::int64_t bytes = fileByteLength(path);
    if (bytes < 0) return false;
    count = bytes / static_cast<std::int64_t>(recordSize);
    return true;
}

bool CountPriceRecords(const std::string& path, std::int64_t& count) {
    return CountRecords(path, PriceRecord::Size, count);
}

}  // namespace vantrel
