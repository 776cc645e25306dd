// InsertPriceRecord: append, or one rewrite with the record at its date's place.
#include "db/insert_price.h"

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

// The steps between the two checks; the pending code says whether they worked.
void insertIntoOpenFile() {
    StockPriceFile& file = State().PriceFile;
    const PriceRecord& added = State().NewPriceRecord;
    const std::string path = file.name();
    if (!hasWholeRecords(path, PriceRecord::Size)) return;
    if (!file.open()) return;
    const std::int64_t n = file.size();
    if (n == 0) {
        // A file new or empty: its name must reach the disk with its first record.
        if (file.write(added) && file.sync()) (void)syncToDisk(platform::folderOf(path), true);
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

    std::vector<std::uint8_t> bytes;
    file.close();
    if (!readWholeFile(path, PriceRecord::Size, bytes)) {
        (void)file.open();
        return;
    }
    const std::size_t count = bytes.size() / PriceRecord::Size;
    std::size_t place = 0;  // before every record unless one is found not later
    for (std::size_t i = count; i-- > 0;) {
        if (PriceRecord::dateSerialAt(bytes, i) <= key) {
            place = i + 1;
            break;
        }
    }
    auto record = added.encode();
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(place * PriceRecord::Size),
                 record.begin(), record.end());
    replaceFileContents(path, bytes);
    (void)file.open();  // the handle follows the file now under the name
}

}  // namespace

bool InsertPriceRecord() {
    bool ok = true;
    // A handle that is not open is reported by the first check, before anything is read.
    if (!State().PriceFile.isOpen()) platform::failIo(platform::io::FileNotOpen);
    prompt::OpenWaitBox("Re-indexing data files - please wait...", "Sorting");
    if (!CheckIO()) {
        ok = false;
    } else {
        insertIntoOpenFile();
    }
    prompt::CloseWaitBox();
    if (!CheckIO()) ok = false;
    return ok;
}

}  // namespace vantrel
