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

// The steps between the two checks; the pending code says whether they worked. Everything goes
// through the handle already open: the file is not opened again to be checked, measured, read
// or followed after its rewrite.
void insertIntoOpenFile(StockPriceFile& file, const PriceRecord& added) {
    platform::RecordFile& handle = file.raw();
    const std::int64_t length = handle.byteLength();
    if (length < 0) return;
    // A record cut short at the end (an append a crash interrupted) is taken back first.
    const auto size = static_cast<std::int64_t>(PriceRecord::Size);
    if (length % size != 0 && !(handle.truncateBytes(length - length % size) && handle.sync()))
        return;
    const std::int64_t n = length / size;
    if (n == 0) {
        // A file new or empty: its name must reach the disk with its first record.
        if (file.write(added) && file.sync())
            (void)syncToDisk(platform::folderOf(file.name()), true);
        return;
    }
    const double key = roundToReal6(added.DateSerial);
    PriceRecord last;
    if (!file.seek(n - 1) || !file.read(last)) return;
    if (last.DateSerial <= key) {
        // The position is the end after reading the last. A record the user was told is added
        // survives a power cut.
        if (file.write(added)) (void)file.sync();
        return;
    }
    if (n * size > MaxWholeFileBytes) {
        platform::failIo(DamagedFileCode);
        return;
    }

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>((n + 1) * size));
    const std::span<std::uint8_t> records(bytes.data(), static_cast<std::size_t>(n * size));
    if (!handle.readBytes(0, records)) return;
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
    if (!replaceFileContents(file.name(), bytes, handle, PriceRecord::Size)) {
        platform::KeepPendingCode keep;
        (void)file.open();
    }
}

}  // namespace

bool InsertPriceRecord(StockPriceFile& file, const PriceRecord& added) {
    bool ok = true;
    // A handle that is not open is reported by the first check, before anything is read.
    if (!file.isOpen()) platform::failIo(platform::io::FileNotOpen);
    prompt::OpenWaitBox("Re-indexing data files - please wait...", "Sorting");
    if (!CheckIO()) {
        ok = false;
    } else {
        insertIntoOpenFile(file, added);
    }
    prompt::CloseWaitBox();
    if (!CheckIO()) ok = false;
    return ok;
}

}  // namespace vantrel
