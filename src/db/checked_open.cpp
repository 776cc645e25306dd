// The checked opening of the data files.
#include "db/checked_open.h"

#include <algorithm>

#include "db/database.h"
#include "db/safe_replace.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {

platform::IoResult OpenIndexForList(ProgramState& state, std::int64_t start, std::int64_t& count) {
    count = 0;
    BindIndexFile(state);
    const std::string path = IndexFilePath(state);
    // A reader: a record cut short at the end is not counted (size() leaves it out); its repair
    // is the writers' work, under the lock.
    if (platform::fileExists(path)) {
        std::int64_t length = 0;
        if (platform::IoResult measured = fileByteLength(path, length); !measured) return measured;
    }
    StockIndexFile& index = state.IndexFile;
    platform::IoResult opened = index.open();
    // Only a missing index is made (empty): one that is there but cannot be opened keeps its
    // entries, and the cause is reported.
    if (!opened && opened.code != platform::io::FileNotFound) return opened;
    if (!opened) {
        // An index that cannot be made leaves an empty list: the list shows no stock, and the
        // writing command that needs the index meets the failure itself.
        (void)index.rewrite();
    }
    count = index.size();
    (void)index.seek(std::min(start, count));  // a failure leaves the list empty, as above
    return platform::ioSucceeded(path);
}

platform::IoResult CountRecords(const std::string& path, std::size_t recordSize,
                                std::int64_t& count) {
    count = 0;
    if (!platform::fileExists(path)) return platform::ioSucceeded(path);
    std::int64_t bytes = 0;
    if (platform::IoResult measured = fileByteLength(path, bytes); !measured) return measured;
    count = bytes / static_cast<std::int64_t>(recordSize);
    return platform::ioSucceeded(path);
}

platform::IoResult CountPriceRecords(const std::string& path, std::int64_t& count) {
    return CountRecords(path, PriceRecord::Size, count);
}

}  // namespace vantrel
