// The whole deletion of a stock and its repair at start.
#include "db/stock_deletion.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "db/database.h"
#include "db/price_record.h"
#include "db/prompts.h"
#include "db/record_deletion.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/stock_entry.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/folder_listing.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

// The tickers of stock.idx without their trailing blanks; nothing when it cannot be read. Read
// in place: the names, which every start would otherwise copy, are not needed.
bool indexTickers(ProgramState& state, std::vector<std::string>& tickers) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(IndexFilePath(state), StockEntry::Size, bytes)) return false;
    const std::span<const std::uint8_t> records(bytes);
    tickers.reserve(bytes.size() / StockEntry::Size);
    for (std::size_t at = 0; at + StockEntry::Size <= bytes.size(); at += StockEntry::Size)
        tickers.push_back(trimTrailingBlanks(
            StockEntry::view(records.subspan(at).first<StockEntry::Size>()).Ticker));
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

// Every working copy in the data folder, whatever file it was for, found by name in the
// folder's listing (read once for the whole start).
void removeWorkingCopiesIn(const std::string& folder, const platform::FolderListing& listing) {
    if (!listing.ok()) {
        for (const platform::DirEntry& entry : platform::findFiles(folder, "*")) {
            if (isWorkingCopyName(entry.name)) (void)platform::eraseFile(folder + entry.name);
        }
    } else {
        for (const std::string& name : listing.names()) {
            if (isWorkingCopyName(name)) (void)platform::eraseFile(folder + name);
        }
    }
    if (present(folder + std::string(TempFileName))) {
        (void)platform::eraseFile(folder + std::string(TempFileName));
    }
}

// For each ticker, true when its price file needs no repair here: missing, a plain file of whole
// records, or (checked by the reader) a plain file by the listing. One status call a file that
// is looked at, on a few threads at once for a large stock list, since the start waits for them.
std::vector<bool> wholePriceFiles(const platform::FolderListing& folder,
                                  const std::vector<std::string>& tickers, CutPriceRecords check) {
    std::vector<char> whole(tickers.size(), 0);
    if (!folder.ok()) return std::vector<bool>(tickers.size(), false);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < tickers.size(); i = next++) {
            const std::string name = tickers[i] + std::string(PriceFileExtension);
            if (!folder.holds(name) ||
                (check == CutPriceRecords::CheckedByTheReader && folder.listsAsPlainFile(name))) {
                whole[i] = 1;
                continue;
            }
            const std::optional<std::int64_t> size = folder.plainFileSize(name);
            whole[i] = size && *size % static_cast<std::int64_t>(PriceRecord::Size) == 0;
        }
    };
    std::vector<std::thread> helpers;
    const bool manyCalls = check == CutPriceRecords::CheckedAtStart && tickers.size() > 256;
    const unsigned threads =
        manyCalls ? std::min(4u, std::max(1u, std::thread::hardware_concurrency())) : 1;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& h : helpers) h.join();
    return std::vector<bool>(whole.begin(), whole.end());
}

}  // namespace

std::string DeletedPriceFileNameFor(ProgramState& state, std::string_view ticker) {
    return PriceFileNameFor(state, ticker) + std::string(DeletedMark);
}

platform::IoResult DeleteStockRecord(ProgramState& state, std::int64_t record,
                                     const std::string& ticker) {
    if (!NamesFileInDataFolder(ticker)) return DeleteIndexRecord(state, record);
    const std::string prices = PriceFileNameFor(state, ticker);
    const std::string aside = DeletedPriceFileNameFor(state, ticker);
    // An index or a price file that is no file of records (a device, a folder under the name)
    // is refused before the price file is set aside, so nothing is renamed for a deletion that
    // cannot be made.
    if (platform::IoResult usable = hasWholeRecords(IndexFilePath(state), StockEntry::Size);
        !usable)
        return usable;
    if (platform::IoResult usable = mayBeRecordFile(prices); !usable) return usable;
    if (present(aside)) {
        if (platform::IoResult erased = platform::eraseFile(aside); !erased) return erased;
    }
    // A stock that never had prices has no price file: only the index changes.
    const bool hadPrices = present(prices);
    if (hadPrices) {
        if (platform::IoResult setAside = platform::renameFile(prices, aside); !setAside)
            return setAside;
    }
    platform::IoResult deleted = DeleteIndexRecord(state, record);
    if (!deleted) {
        if (hadPrices) {
            // The index's failure is the answer; the price file's return is the clean-up.
            (void)platform::renameFile(aside, prices);
        }
        return deleted;
    }
    return hadPrices ? platform::eraseFile(aside) : deleted;
}

void FinishStockDeletions(ProgramState& state) {
    FinishStockDeletions(state, platform::FolderListing(DataPath(state)));
}

void FinishStockDeletions(ProgramState& state, const platform::FolderListing& folder) {
    const std::string pattern = "*" + std::string(PriceFileExtension) + std::string(DeletedMark);
    const std::vector<platform::DirEntry> asides =
        folder.ok() ? folder.files(pattern) : platform::findFiles(DataPath(state), pattern);
    // The index is read only when a deletion was cut short (nearly never).
    std::vector<std::string> tickers;
    if (asides.empty() || !indexTickers(state, tickers)) {
        return;
    }
    for (const platform::DirEntry& entry : asides) {
        const std::size_t tail = PriceFileExtension.size() + DeletedMark.size();
        if (entry.name.size() <= tail) continue;
        const std::string ticker = entry.name.substr(0, entry.name.size() - tail);
        const std::string aside = DataPath(state) + entry.name;
        const std::string prices = PriceFileNameFor(state, ticker);
        bool named = false;
        for (const std::string& t : tickers) named = named || t == ticker;
        if (!named) {
            (void)platform::eraseFile(aside);
        } else if (platform::followLinks(aside) != aside) {
            // A link set aside (a linked price file's deletion cut short, or one planted there)
            // is not given the price file's name: the stock's prices would become whatever it
            // points at. The user is told, and decides.
            prompt::ShowMessage(state.UserPrompts,
                                entry.name +
                                    " is a link, not a price file set aside: it is left "
                                    "as it is.",
                                "Warning");
        } else if (!present(prices)) {
            (void)platform::renameFile(aside, prices);
        }
    }
}

void RepairCutRecords(ProgramState& state) {
    RepairCutRecords(state, platform::FolderListing(DataPath(state)));
}

void RepairCutRecords(ProgramState& state, const platform::FolderListing& folder) {
    RepairCutIndex(state);
    RepairCutPriceFiles(state, folder);
}

void RepairCutIndex(ProgramState& state) {
    removeWorkingCopyBeside(StartupFilePath(state));
    removeWorkingCopyBeside(IndexFilePath(state));
    (void)RepairCutRecord(IndexFilePath(state), StockEntry::Size);
}

void RepairCutPriceFiles(ProgramState& state, const platform::FolderListing& folder,
                         CutPriceRecords check) {
    removeWorkingCopiesIn(DataPath(state), folder);
    std::vector<std::string> tickers;
    if (indexTickers(state, tickers)) {
        // The data folder is read once; a price file that is a plain file there and holds whole
        // records (as nearly all do) costs one status call and nothing more. A missing one
        // needs nothing; a linked one, or one cut short, is looked at and repaired in full.
        const std::vector<bool> whole = wholePriceFiles(folder, tickers, check);
        for (std::size_t i = 0; i < tickers.size(); ++i) {
            if (whole[i] || !NamesFileInDataFolder(tickers[i])) continue;
            removeWorkingCopyBeside(PriceFileNameFor(state, tickers[i]));
            (void)RepairCutRecord(PriceFileNameFor(state, tickers[i]), PriceRecord::Size);
        }
    }
}

}  // namespace vantrel
