// InsertPriceRecord: append, or one rewrite with the record at its date's place.
#include "db/insert_price.h"

#include <algorithm>
#include <span>
#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/prompts.h"
#include "db/real6.h"
#include "db/safe_replace.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"

namespace vantrel {

namespace {

// The steps between the two checks; the first failed step's result. Everything goes through the
// handle already open: the file is not opened again to be checked, measured, read or followed
// after its rewrite.
platform::IoResult insertIntoOpenFile(StockPriceFile& file, const PriceRecord& added) {
    platform::RecordFile& handle = file.raw();
    std::int64_t length = -1;
    if (platform::IoResult measured = handle.byteLength(length); !measured) return measured;
    // A record cut short at the end (an append a crash interrupted) is taken back first.
    const auto size = static_cast<std::int64_t>(PriceRecord::Size);
    if (length % size != 0) {
        platform::IoResult cut = handle.truncateBytes(length - length % size);
        if (cut) cut = handle.sync();
        if (!cut) return cut;
    }
    const std::int64_t n = length / size;
    if (n == 0) {
        // A file new or empty: its name must reach the disk with its first record.
        platform::IoResult step = file.write(added);
        if (step) step = file.sync();
        if (step) step = syncToDisk(platform::folderOf(file.name()), true);
        return step;
    }
    const double key = roundToReal6(added.DateSerial);
    PriceRecord last;
    platform::IoResult step = file.seek(n - 1);
    if (step) step = file.read(last);
    if (!step) return step;
    if (last.DateSerial <= key) {
        // The position is the end after reading the last. A record the user was told is added
        // survives a power cut.
        step = file.write(added);
        if (step) step = file.sync();
        return step;
    }
    if (n * size > MaxWholeFileBytes) return platform::ioFailed(DamagedFileCode, file.name());

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>((n + 1) * size));
    const std::span<std::uint8_t> records(bytes.data(), static_cast<std::size_t>(n * size));
    if (platform::IoResult read = handle.readBytes(0, records); !read) return read;
    std::size_t place = 0;  // before every record unless one is found not later
    for (auto i = static_cast<std::size_t>(n); i-- > 0;) {
        if (PriceRecord::dateSerialAt(records, i) <= key) {
            place = i + 1;
            break;
        }
    }
    // The records from the place on move up by one, and the new one goes into the gap.
    const std::size_t at = place * PriceRecord::Size;
    std::copy_backward(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.end() - static_cast<std::ptrdiff_t>(PriceRecord::Size), bytes.end());
    const auto record = added.encode();
    std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    // The handle goes on with the new file; on failure it is back on the old one.
    platform::IoResult replaced =
        replaceFileContents(file.name(), bytes, handle, PriceRecord::Size);
    if (!replaced) {
        platform::KeepPendingCode keep;
        (void)file.open();  // the handle back on the old file; the rewrite's failure is told
    }
    return replaced;
}

}  // namespace

platform::IoResult InsertPriceRecord(StockPriceFile& file, const PriceRecord& record) {
    // A handle that is not open is refused before anything is read.
    prompt::OpenWaitBox("Re-indexing data files - please wait...", "Sorting");
    platform::IoResult result = file.isOpen()
                                    ? insertIntoOpenFile(file, record)
                                    : platform::ioFailed(platform::io::FileNotOpen, file.name());
    prompt::CloseWaitBox();
    CheckIO(result);
    return result;
}

}  // namespace vantrel
