// Dialog running and the checked opening of the data files.
#include "maintain/command_support.h"

#include <algorithm>

#include "db/database.h"
#include "db/io_error.h"
#include "db/safe_replace.h"
#include "db/stock_entry.h"
#include "db/ticker_rules.h"
#include "dialogs/message_box.h"
#include "platform/directory.h"
#include "platform/io_result.h"
#include "ui/application.h"

namespace vantrel {

// Runs dialogs through the application and guards the data files before a command works on them.
// File lengths are compared with the record size first, and a failure comes back as false, with an
// I/O code left pending for CheckIO when the length is broken. OpenIndexForList leaves IndexFile
// open on success, while ReadPickedStock expects it open and closes it.
std::uint16_t RunModalDialog(ui::Dialog& dialog) {
    ui::Application* app = ui::Application::instance();
    if (app == nullptr) return ui::cm::Cancel;
    return app->execDialog(dialog);
}

bool OpenIndexForList(std::int64_t start, std::int64_t& count) {
    count = 0;
    BindIndexFile();
    const std::string path = IndexFilePath();
    if (platform::fileExists(path) && !hasWholeRecords(path, StockEntry::Size)) return false;
    if (!IndexFile.open()) {
        platform::takeIoResult();
        IndexFile.rewrite();
    }
    count = IndexFile.size();
    // The start is clamped to the record count: asking for record 1 of an empty index positions at
    // 0.
    IndexFile.seek(std::min(start, count));
    return true;
}

bool CountRecords(const std::string& path, std::size_t recordSize, std::int64_t& count) {
    count = 0;
    if (!platform::fileExists(path)) return true;
    std::int64_t bytes = fileByteLength(path);
    if (bytes < 0) return false;
    const auto size = static_cast<std::int64_t>(recordSize);
    // With records of 40 bytes, a length of 120 gives 3, while 100 leaves a remainder of 20 and is
    // refused.
    if (bytes % size != 0) {
        platform::failIo(DamagedFileCode);
        return false;
    }
    count = bytes / size;
    return true;
}

bool CountPriceRecords(const std::string& path, std::int64_t& count) {
    return CountRecords(path, PriceRecord::Size, count);
}

bool LockForChange(WriterLock& lock) {
    if (lock.acquire(DataPath(), WriterLockWait()) != WriterLock::Outcome::Busy) return true;
    ShowMessage(DatabaseBusyMessage, "Busy");
    return false;
}

void ShowUnsafeTicker() {
    ShowMessage(std::string(UnsafeTickerMessage), "Error");
}

bool ReadPickedStock(std::int64_t record) {
    IndexFile.seek(record);
    const bool read = IndexFile.read(CurrentStock);
    // Closed before the result is examined, so both refusals below also leave the index closed.
    IndexFile.close();
    if (!read) {
        CheckIO();
        return false;
    }
    if (!IsSafeTicker(CurrentStock.Ticker)) {
        ShowUnsafeTicker();
        return false;
    }
    return true;
}

}  // namespace vantrel
