// The date order of price files and its repair at start.
#include "db/price_order.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/price_record.h"
#include "db/real6.h"
#include "db/safe_replace.h"
#include "db/writer_lock.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/folder_listing.h"
#include "platform/io_result.h"

namespace vantrel {
namespace {

// Sorts a price file's fixed-size records by date in memory and writes them back only if the order
// changed. The mark beside the file is the state that outlasts a run, and erasing it is the last
// step of a sort, so a failure at an earlier step leaves it in place. The start-up pass works back
// from each mark it finds to the price file and runs the same sort.
bool present(const std::string& path) {
    return platform::fileKind(path) != platform::FileKind::Missing ||
           platform::followLinks(path) != path;
}

}  // namespace

std::string UnsortedMarkFor(const std::string& priceFile) {
    return priceFile + std::string(UnsortedMark);
}

bool PricesInDateOrder(std::span<const std::uint8_t> bytes) {
    const std::size_t n = bytes.size() / PriceRecord::Size;
    for (std::size_t i = 1; i < n; ++i) {
        if (PriceRecord::dateSerialAt(bytes, i) < PriceRecord::dateSerialAt(bytes, i - 1)) {
            return false;
        }
    }
    return true;
}

std::vector<std::uint8_t> PricesSortedByDate(std::span<const std::uint8_t> bytes) {
    const std::size_t n = bytes.size() / PriceRecord::Size;
    // Each date read once, beside its record's place; the sort compares those.
    std::vector<std::pair<double, std::size_t>> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = {PriceRecord::dateSerialAt(bytes, i), i};
    // Stable: records of one date keep their order, as inserting after them would.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::uint8_t> sorted;
    sorted.reserve(n * PriceRecord::Size);
    for (const auto& [serial, i] : order) {
        const auto* at = bytes.data() + i * PriceRecord::Size;
        sorted.insert(sorted.end(), at, at + PriceRecord::Size);
    }
    return sorted;
}

void PutInDateOrder(std::vector<PriceRecord>& records) {
    const auto earlier = [](const PriceRecord& a, const PriceRecord& b) {
        return a.DateSerial < b.DateSerial;
    };
    if (std::is_sorted(records.begin(), records.end(), earlier)) return;
    std::stable_sort(records.begin(), records.end(), earlier);
}

platform::IoResult SortPriceFile(const std::string& priceFile) {
    std::vector<std::uint8_t> bytes;
    if (platform::IoResult read = readRepairedFile(priceFile, PriceRecord::Size, bytes); !read)
        return read;
    if (!PricesInDateOrder(bytes)) {
        platform::IoResult sorted = replaceFileContents(priceFile, PricesSortedByDate(bytes));
        if (!sorted) return sorted;
    }
    const std::string mark = UnsortedMarkFor(priceFile);
    if (!present(mark)) return platform::ioSucceeded(priceFile);
    return platform::eraseFile(mark);
}

void SortIfMarked(const std::string& priceFile) {
    if (!present(UnsortedMarkFor(priceFile))) return;
    // A sort that cannot be made now is no failure of the reader, which reads the file as it
    // is: its result is dropped.
    WriterLock lock;
    if (lock.tryAcquire(platform::folderOf(priceFile)) == WriterLock::Outcome::Held) {
        (void)SortPriceFile(priceFile);
    }
}

void SortMarkedPriceFiles(ProgramState& state) {
    SortMarkedPriceFiles(state, platform::FolderListing(DataPath(state)));
}

void SortMarkedPriceFiles(ProgramState& state, const platform::FolderListing& folder) {
    const std::string pattern = "*" + std::string(PriceFileExtension) + std::string(UnsortedMark);
    const std::vector<platform::DirEntry> marks =
        folder.ok() ? folder.files(pattern) : platform::findFiles(DataPath(state), pattern);
    for (const platform::DirEntry& entry : marks) {
        const std::string mark = DataPath(state) + entry.name;
        const std::string prices = mark.substr(0, mark.size() - UnsortedMark.size());
        if (platform::fileKind(prices) == platform::FileKind::Missing) {
            (void)platform::eraseFile(mark);
        } else {
            (void)SortPriceFile(prices);
        }
    }
}

}  // namespace vantrel
