// The whole deletion of a stock and its repair at start.
#include "db/stock_deletion.h"

#include <vector>

#include "db/database.h"
#include "db/price_record.h"
#include "db/prompts.h"
#include "db/record_deletion.h"
#include "db/safe_replace.h"
#include "db/stock_entry.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

// The tickers of stock.idx without their trailing blanks; nothing when it cannot be read.
bool indexTickers(std::vector<std::string>& tickers) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(IndexFilePath(), StockEntry::Size, bytes)) return false;
    for (std::size_t at = 0; at + StockEntry::Size <= bytes.size(); at += StockEntry::Size) {
        const auto entry = StockEntry::decode(
            std::span<const std::uint8_t, StockEntry::Size>(bytes.data() + at, StockEntry::Size));
        tickers.push_back(trimTrailingBlanks(entry.Ticker));
    }
    return true;
}

bool present(const std::string& path) {
    return platform::fileKind(path) != platform::FileKind::Missing ||
           platform::followLinks(path) != path;  // a link, even one to nothing
}

// A working copy that a crash left before its rename, beside the file it was to replace (for
// a linked data file, in the folder of the file the link names), holds nothing the files lack:
// its own one, and the "temp.$$$" that earlier versions shared between all files.
void removeWorkingCopyBeside(const std::string& file) {
    const std::string real = platform::followLinks(file);
    for (const std::string& temp :
         {tempFileBeside(real), platform::folderOf(real) + std::string(TempFileName)}) {
        if (present(temp)) (void)platform::eraseFile(temp);
    }
}

// Every working copy in the data folder, whatever file it was for.
void removeWorkingCopiesIn(const std::string& folder) {
    for (const platform::DirEntry& entry : platform::findFiles(folder, "*")) {
        if (isWorkingCopyName(entry.name)) (void)platform::eraseFile(folder + entry.name);
    }
    if (present(folder + std::string(TempFileName))) {
        (void)platform::eraseFile(folder + std::string(TempFileName));
    }
}

}  // namespace

std::string DeletedPriceFileNameFor(std::string_view ticker) {
    return PriceFileNameFor(ticker) + std::string(DeletedMark);
}

bool DeleteStockRecord(std::int64_t record, const std::string& ticker) {
    if (!IsSafeTicker(ticker)) return DeleteIndexRecord(record);
    const std::string prices = PriceFileNameFor(ticker);
    const std::string aside = DeletedPriceFileNameFor(ticker);
    // An index or a price file that is no file of records (a device, a folder under the name)
    // is refused before the price file is set aside, so nothing is renamed for a deletion that
    // cannot be made.
    if (!hasWholeRecords(IndexFilePath(), StockEntry::Size)) return false;
    if (!mayBeRecordFile(prices)) return false;
    if (present(aside) && !platform::eraseFile(aside)) return false;
    // A stock that never had prices has no price file: only the index changes.
    const bool hadPrices = present(prices);
    if (hadPrices && !platform::renameFile(prices, aside)) return false;
    if (!DeleteIndexRecord(record)) {
        if (hadPrices) {
            platform::KeepPendingCode keep;
            (void)platform::renameFile(aside, prices);
        }
        return false;
    }
    return !hadPrices || platform::eraseFile(aside);
}

void FinishStockDeletions() {
    std::vector<std::string> tickers;
    if (!indexTickers(tickers)) {
        platform::takeIoResult();
        return;
    }
    const std::string pattern = "*" + std::string(PriceFileExtension) + std::string(DeletedMark);
    for (const platform::DirEntry& entry : platform::findFiles(DataPath(), pattern)) {
        const std::size_t tail = PriceFileExtension.size() + DeletedMark.size();
        if (entry.name.size() <= tail) continue;
        const std::string ticker = entry.name.substr(0, entry.name.size() - tail);
        const std::string aside = DataPath() + entry.name;
        const std::string prices = PriceFileNameFor(ticker);
        bool named = false;
        for (const std::string& t : tickers) named = named || t == ticker;
        if (!named) {
            (void)platform::eraseFile(aside);
        } else if (platform::followLinks(aside) != aside) {
            // Never made by a deletion, which renames a plain file: a link given the price
            // file's name would make the stock's prices whatever it points at.
            prompt::ShowMessage(entry.name +
                                    " is a link, not a price file set aside: it is left "
                                    "as it is.",
                                "Warning");
        } else if (!present(prices)) {
            (void)platform::renameFile(aside, prices);
        }
    }
    platform::takeIoResult();
}

void RepairCutRecords() {
    removeWorkingCopiesIn(DataPath());
    removeWorkingCopyBeside(StartupFilePath());
    removeWorkingCopyBeside(IndexFilePath());
    (void)RepairCutRecord(IndexFilePath(), StockEntry::Size);
    std::vector<std::string> tickers;
    if (indexTickers(tickers)) {
        for (const std::string& ticker : tickers) {
            if (!IsSafeTicker(ticker)) continue;
            removeWorkingCopyBeside(PriceFileNameFor(ticker));
            (void)RepairCutRecord(PriceFileNameFor(ticker), PriceRecord::Size);
        }
    }
    platform::takeIoResult();
}

}  // namespace vantrel
