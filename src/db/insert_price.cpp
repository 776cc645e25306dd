// InsertPriceRecord: append, or one rewrite with the record at its date's place.
#include "db/insert_price.h"

#include <algorithm>
#include <memory>
#include <span>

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

    // The records are read one record into the buffer, so that those before the place move
    // down into the gap and those after it stay (nothing moves for a record at the front); the
    // buffer is not cleared first, every byte of it is written before it is used.
    const auto total = static_cast<std::size_t>((n + 1) * size);
    const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[total]);
    const std::span<std::uint8_t> bytes(buffer.get(), total);
    const std::span<std::uint8_t> records = bytes.subspan(PriceRecord::Size);
    if (platform::IoResult read = handle.readBytes(0, records); !read) return {read};
    std::size_t place = 0;  // before every record unless one is found not later
    for (auto i = static_cast<std::size_t>(n); i-- > 0;) {
        if (PriceRecord::dateSerialAt(records, i) <= key) {
            place = i + 1;
            break;
        }
    }
    if (refuse && place > 0 && PriceRecord::dateSerialAt(records, place - 1) == key) {
        return {platform::ioSucceeded(file.name()), true};
    }
    if (platform::IoResult cut = takeBackCutRecord(); !cut) return {cut};
    const std::size_t at = place * PriceRecord::Size;
    std::copy(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin());
    const auto record = added.encode();
    std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    // The handle goes on with the new file; on failure it is back on the old one.
    platform::IoResult replaced =
        replaceFileContents(file.name(), bytes, handle, PriceRecord::Size);
    if (!replaced) {
        (void)file.open();  // the handle back on the old file; the rewrite's failure is told
    }
    return {replaced};
}

}  // namespace

PriceDayInsertion InsertPriceDay(StockPriceFile& file, const PriceRecord& record,
                                 WhenDayOnFile rule) {
    // A handle that is not open is refused before anything is read.
    prompt::OpenWaitBox("Re-indexing data files - please wait...", "Sorting");
    PriceDayInsertion done =
        file.isOpen()
            ? insertIntoOpenFile(file, record, rule)
            : PriceDayInsertion{platform::ioFailed(platform::io::FileNotOpen, file.name())};
    prompt::CloseWaitBox();
    CheckIO(done.result);
    return done;
}

platform::IoResult InsertPriceRecord(StockPriceFile& file, const PriceRecord& record) {
    return InsertPriceDay(file, record, WhenDayOnFile::Insert).result;
}

}  // namespace vantrel
