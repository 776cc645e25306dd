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
PriceDayInsertion insertIntoOpenFile(StockPriceFile& file, const PriceRecord& added,
                                     WhenDayOnFile rule) {
    platform::RecordFile& handle = file.raw();
    std::int64_t length = -1;
    if (platform::IoResult measured = handle.byteLength(length); !measured) return {measured};
    const auto size = static_cast<std::int64_t>(PriceRecord::Size);
    const std::int64_t n = length / size;
    // A record cut short at the end (an append a crash interrupted) is taken back before the
    // file is written, and only then: a refused day leaves the file as it was.
    auto takeBackCutRecord = [&]() -> platform::IoResult {
        if (length % size == 0) return platform::ioSucceeded(file.name());
        platform::IoResult cut = handle.truncateBytes(length - length % size);
        if (cut) cut = handle.sync();
        return cut;
    };
    const bool refuse = rule == WhenDayOnFile::Refuse;
    if (n == 0) {
        if (platform::IoResult cut = takeBackCutRecord(); !cut) return {cut};
        // A file new or empty: its name must reach the disk with its first record.
        platform::IoResult step = file.write(added);
        if (step) step = file.sync();
        if (step) step = syncToDisk(platform::folderOf(file.name()), true);
        return {step};
    }
    const double key = roundToReal6(added.DateSerial);
    PriceRecord last;
    platform::IoResult step = file.seek(n - 1);
    if (step) step = file.read(last);
    if (!step) return {step};
    // The file is in date order under the lock, so a day on file is found where the record
    // would go: the last record, or the one before the place.
    if (refuse && last.DateSerial == key) return {step, true};
    if (last.DateSerial <= key) {
        // The position is the end after reading the last (and after taking back a cut record,
        // which ends there). A record the user was told is added
        // survives a power cut.
        step = takeBackCutRecord();
        if (step) step = file.write(added);
        if (step) step = file.sync();
        return {step};
    }
    if (n * size > MaxWholeFileBytes) return {platform::ioFailed(DamagedFileCode, file.name())};

    // The place is looked for from the end, a block at a time, into one small buffer; the new
    // file is then the records before it, the new record and the records after it, the old ones
    // copied by the system from file to file rather than through memory.
    constexpr std::int64_t kBlockRecords = 1024;
    std::vector<std::uint8_t> block;
    std::int64_t place = 0;  // before every record unless one is found not later
    bool dayOnFile = false;
    for (std::int64_t end = n; end > 0 && place == 0;) {
        const std::int64_t first = std::max<std::int64_t>(0, end - kBlockRecords);
        block.resize(static_cast<std::size_t>((end - first) * size));
        if (platform::IoResult read = handle.readBytes(first * size, block); !read) return {read};
        for (auto i = static_cast<std::size_t>(end - first); i-- > 0;) {
            const double serial = PriceRecord::dateSerialAt(block, i);
            if (serial <= key) {
                place = first + static_cast<std::int64_t>(i) + 1;
                dayOnFile = serial == key;
                break;
            }
        }
        end = first;
    }
    if (refuse && dayOnFile) return {platform::ioSucceeded(file.name()), true};
    if (platform::IoResult cut = takeBackCutRecord(); !cut) return {cut};
    const auto record = added.encode();
    const std::int64_t at = place * size;
    const platform::NewFilePart parts[] = {
        {.bytes = {}, .from = &handle, .offset = 0, .length = at},
        {.bytes = std::span<const std::uint8_t>(record.data(), record.size())},
        {.bytes = {}, .from = &handle, .offset = at, .length = n * size - at},
    };
    // The handle goes on with the new file; on failure it is back on the old one.
    platform::IoResult replaced =
        replaceFileContents(file.name(), parts, handle, PriceRecord::Size);
    if (!replaced) {
        (void)file.open();  // the handle back on the old file; the rewrite's failure is told
    }
    return {replaced};
}

}  // namespace

PriceDayInsertion InsertPriceDay(const ProgramState& state, StockPriceFile& file,
                                 const PriceRecord& record, WhenDayOnFile rule) {
    // A handle that is not open is refused before anything is read.
    prompt::OpenWaitBox(state.UserPrompts, "Re-indexing data files - please wait...", "Sorting");
    PriceDayInsertion done =
        file.isOpen()
            ? insertIntoOpenFile(file, record, rule)
            : PriceDayInsertion{platform::ioFailed(platform::io::FileNotOpen, file.name())};
    prompt::CloseWaitBox(state.UserPrompts);
    CheckIO(state, done.result);
    return done;
}

platform::IoResult InsertPriceRecord(const ProgramState& state, StockPriceFile& file,
                                     const PriceRecord& record) {
    return InsertPriceDay(state, file, record, WhenDayOnFile::Insert).result;
}

}  // namespace vantrel
