// ReindexStocks: a stable sort of the index records, written through a temporary file.
#include "db/reindex.h"

#include <algorithm>
#include <span>

#include "db/database.h"
#include "db/io_error.h"
#include "db/prompts.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/writer_lock.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/memory.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

unsigned char upperKeyChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// Strictly smaller, upper-casing only a to z; a key that is a prefix of the other is smaller.
bool keyLess(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = upperKeyChar(a[i]);
        unsigned char y = upperKeyChar(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// True when `bytes` (whole records) is what the re-index writes for them: each record as
// StockEntry::encode writes it and records 1 to N in `sortOrder` order. Read in place, without
// decoding: at start the index is nearly always so, and the first screen waits for this.
bool writtenInOrder(std::span<const std::uint8_t> bytes, char sortOrder) {
    const bool byName = sortOrder == 'N';
    std::string_view previous;
    for (std::size_t at = 0, i = 0; at + StockEntry::Size <= bytes.size();
         at += StockEntry::Size, ++i) {
        const StockEntry::View v = StockEntry::view(bytes.subspan(at).first<StockEntry::Size>());
        if (!v.AsEncoded) return false;
        const std::string_view key = byName ? v.Name : v.Ticker;
        if (i >= 2 && keyLess(key, previous)) return false;
        previous = key;
    }
    return true;
}

// The index records in `sortOrder` order, as the re-index writes them.
std::vector<std::uint8_t> sortedIndex(const std::vector<std::uint8_t>& bytes, char sortOrder) {
    std::vector<StockEntry> entries = decodeAll<StockEntry>(bytes);
    SortStockEntries(entries, sortOrder);
    std::vector<std::uint8_t> sorted;
    sorted.reserve(bytes.size());
    for (const StockEntry& e : entries) {
        auto b = e.encode();
        sorted.insert(sorted.end(), b.begin(), b.end());
    }
    return sorted;
}

}  // namespace

void SortStockEntries(std::vector<StockEntry>& entries, char sortOrder) {
    if (entries.size() < 3) return;
    const bool byName = sortOrder == 'N';
    const auto less = [byName](const StockEntry& a, const StockEntry& b) {
        return byName ? keyLess(a.Name, b.Name) : keyLess(a.Ticker, b.Ticker);
    };
    // The index is nearly always in order already (each start sorts it): one pass tells.
    if (std::is_sorted(entries.begin() + 1, entries.end(), less)) return;
    std::stable_sort(entries.begin() + 1, entries.end(), less);
}

bool ReindexStocks(ProgramState& state) {
    WriterLock lock;
    if (!LockForChange(state, lock)) return false;
    prompt::OpenWaitBox(state.UserPrompts, "Re-indexing data files - please wait...", "Sorting");
    BindIndexFile(state);
    platform::IoResult step = state.IndexFile.open();
    bool inOrder = false;
    if (step) {
        state.IndexFile.close();
        std::vector<std::uint8_t> bytes;
        if (platform::largestFreeBlock() < ReindexTableBytes) {
            prompt::ShowMessage(state.UserPrompts, "Not enough memory to perform operation",
                                "Out of Memory");
        } else if (step = readRepairedFile(IndexFilePath(state), StockEntry::Size, bytes); step) {
            const char order = state.Settings.SortOrder;
            // An index already in order is left as it is, so that a database that can be read
            // but not written still starts.
            if (!writtenInOrder(bytes, order)) {
                step = replaceFileContents(IndexFilePath(state), sortedIndex(bytes, order));
            }
            inOrder = step.ok();
            if (inOrder) {
                // An "OLD.IDX" of an earlier, interrupted run is out of date now.
                if (platform::fileKind(OldIndexFilePath(state)) != platform::FileKind::Missing) {
                    (void)platform::eraseFile(OldIndexFilePath(state));
                }
            }
        }
        BindIndexFile(state);
    }
    prompt::CloseWaitBox(state.UserPrompts);
    CheckIO(state, step);
    return inOrder;
}

}  // namespace vantrel
