// PriceFileWriter.
#include "import/price_file_writer.h"

#include <algorithm>
#include <span>

#include "db/database.h"
#include "db/price_addition.h"
#include "db/price_order.h"
#include "db/real6.h"
#include "db/safe_replace.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/open_file_limit.h"

namespace vantrel {

PriceFileWriter::PriceFileWriter(std::string dataPath, bool dryRun,
                                 std::map<std::string, std::vector<double>>* earlier)
    : dataPath_(std::move(dataPath)), dryRun_(dryRun), earlier_(dryRun ? earlier : nullptr) {
    // Room for the quote file, the standard streams and what the rest of the program holds.
    constexpr std::size_t kKeptFree = 64;
    const std::size_t limit = platform::raiseOpenFileLimit(std::size_t{1} << 16);
    mostOpen_ = limit > 2 * kKeptFree ? limit - kKeptFree : std::max<std::size_t>(1, limit / 2);
}

PriceFileWriter::~PriceFileWriter() {
    for (auto& [ticker, f] : files_)
        if (f->file.isOpen()) f->file.close();
}

bool PriceFileWriter::fail(const std::string& path) {
    errorCode_ = platform::takeIoResult();
    if (errorCode_ == 0) errorCode_ = platform::io::GeneralFailure;
    errorFile_ = path;
    return false;
}

bool PriceFileWriter::closeFile(TickerFile& f) {
    if (!f.file.isOpen()) return true;
    --open_;
    if (!f.file.close()) return fail(f.path);
    return true;
}

bool PriceFileWriter::closeAll() {
    bool ok = true;
    for (auto& [ticker, f] : files_) ok = closeFile(*f) && ok;
    return ok;
}

bool PriceFileWriter::makeRoomToOpen() {
    if (open_ < mostOpen_) return true;
    TickerFile* oldest = nullptr;
    for (auto& [ticker, f] : files_)
        if (f->file.isOpen() && (!oldest || f->lastUse < oldest->lastUse)) oldest = f.get();
    return !oldest || closeFile(*oldest);
}

bool PriceFileWriter::openForAppend(TickerFile& f) {
    if (!makeRoomToOpen()) return false;
    f.file.assign(f.path);
    if (!OpenOrCreatePriceFile([&f] { return f.file.open(PriceRecord::Size); },
                               [&f] { return f.file.rewrite(PriceRecord::Size); })) {
        return fail(f.path);
    }
    ++open_;
    // Records go after the last whole one: a record cut short at the end is written over.
    const std::int64_t records = f.file.size();
    if (platform::pendingIoResult() != 0) return fail(f.path);
    f.length = records * static_cast<std::int64_t>(PriceRecord::Size);
    return true;
}

// The dates of a price file's records, read once per import: they decide what is new.
void PriceFileWriter::learnDates(TickerFile& f, std::span<const std::uint8_t> bytes) {
    const std::size_t n = bytes.size() / PriceRecord::Size;
    std::vector<double> dates(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double serial = PriceRecord::dateSerialAt(bytes, i);
        if (i > 0 && serial < f.newest) f.outOfOrder = true;
        if (i == 0 || serial > f.newest) f.newest = serial;
        dates[i] = serial;
    }
    f.dates.assign(std::move(dates));
}

// The file opened once for its dates and kept open for the records that follow: as readWholeFile
// reads it (a plain file of whole records, not beyond the size limit), through the handle.
bool PriceFileWriter::openAndLearn(TickerFile& f) {
    if (!makeRoomToOpen()) return false;
    f.file.assign(f.path);
    if (!f.file.open(PriceRecord::Size)) return fail(f.path);
    ++open_;
    const std::int64_t length = f.file.byteLength();
    if (length < 0) return fail(f.path);
    if (!f.file.isRegular() || length % static_cast<std::int64_t>(PriceRecord::Size) != 0 ||
        length > MaxWholeFileBytes) {
        platform::failIo(DamagedFileCode);
        return fail(f.path);
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (!f.file.readBytes(0, bytes)) return fail(f.path);
    f.length = length;
    learnDates(f, bytes);
    return true;
}

PriceFileWriter::TickerFile* PriceFileWriter::fileFor(const std::string& ticker) {
    auto it = files_.find(ticker);
    if (it == files_.end()) {
        auto f = std::make_unique<TickerFile>();
        f->path = PriceFileNameIn(dataPath_, ticker);
        if (platform::fileExists(f->path)) {
            if (dryRun_) {
                std::vector<std::uint8_t> bytes;
                if (!readWholeFile(f->path, PriceRecord::Size, bytes)) {
                    fail(f->path);
                    return nullptr;
                }
                learnDates(*f, bytes);
            } else if (!openAndLearn(*f)) {
                if (f->file.isOpen()) {
                    --open_;
                    (void)f->file.close();
                }
                return nullptr;
            }
        }
        if (earlier_) {
            // A dry run's earlier files: their dates count as on file, as after a real run.
            for (double serial : (*earlier_)[ticker]) {
                if (!f->dates.empty() && serial < f->newest) f->outOfOrder = true;
                if (f->dates.empty() || serial > f->newest) f->newest = serial;
                f->dates.insert(serial);
            }
        }
        it = files_.emplace(ticker, std::move(f)).first;
    }
    it->second->lastUse = ++uses_;
    return it->second.get();
}

PriceFileWriter::Outcome PriceFileWriter::add(const std::string& ticker,
                                              const PriceRecord& record) {
    TickerFile* f = fileFor(ticker);
    if (!f) return Outcome::Failed;
    const double serial = roundToReal6(record.DateSerial);
    if (f->dates.contains(serial)) return Outcome::AlreadyOnFile;
    // A record that would leave the file out of date order, and every one after it, waits for
    // the rewrite at the end: appended, it would be read out of order meanwhile.
    if (!f->dates.empty() && serial < f->newest) f->holding = true;
    if (f->holding) {
        if (!dryRun_) {
            const auto bytes = record.encode();
            f->heldBack.insert(f->heldBack.end(), bytes.begin(), bytes.end());
        }
    } else if (!dryRun_) {
        // The file is opened only for a record that goes into it.
        if (!f->file.isOpen() && !openForAppend(*f)) return Outcome::Failed;
        if (!f->file.appendAt(f->length, record.encode())) {
            fail(f->path);
            return Outcome::Failed;
        }
        f->length += static_cast<std::int64_t>(PriceRecord::Size);
    }
    if (f->dates.empty() || serial > f->newest) f->newest = serial;
    f->dates.insert(serial);
    if (earlier_) (*earlier_)[ticker].push_back(serial);
    ++f->added;
    return Outcome::Added;
}

bool PriceFileWriter::rewriteInOrder(TickerFile& f) {
    std::vector<std::uint8_t> bytes;
    if (f.file.isOpen()) {
        // What is on file is known through the handle: the whole records before the appends and
        // the appends (a part record beyond them, which the repair would take back, is left out).
        bytes.resize(static_cast<std::size_t>(f.length));
        if (!f.file.readBytes(0, bytes)) return false;
        --open_;
        (void)f.file.close();  // the file is replaced whole next
    } else if (!RepairCutRecord(f.path, PriceRecord::Size) ||
               !readWholeFile(f.path, PriceRecord::Size, bytes)) {
        return false;
    }
    bytes.insert(bytes.end(), f.heldBack.begin(), f.heldBack.end());
    // The folder is flushed once for every file rewritten, at the end of finish().
    if (!replaceFileContents(f.path, PricesSortedByDate(bytes), foldersToFlush_)) return false;
    f.heldBack.clear();
    f.holding = false;
    // A mark an earlier run left is out of date now.
    const std::string mark = UnsortedMarkFor(f.path);
    return platform::fileKind(mark) == platform::FileKind::Missing ||
           platform::eraseFile(mark).ok();
}

bool PriceFileWriter::finish(
    const std::function<void(std::size_t done, std::size_t files)>& saved) {
    if (dryRun_) return true;
    const std::size_t files = static_cast<std::size_t>(std::count_if(
        files_.begin(), files_.end(), [](const auto& entry) { return entry.second->added > 0; }));
    std::size_t done = 0;
    std::size_t told = 0;
    auto tell = [&] {
        // About a hundred reports however many files: each one redraws the box.
        if (saved && (done == files || (done - told) * 100 >= files)) {
            saved(done, files);
            told = done;
        }
    };
    if (files > 0 && saved) saved(0, files);
    for (auto& [ticker, f] : files_) {
        if (f->added == 0) continue;
        if (f->holding) {
            if (!rewriteInOrder(*f)) return fail(f->path);
        } else if (f->outOfOrder) {
            if (!closeFile(*f)) return false;
            if (!SortPriceFile(f->path)) return fail(f->path);
            f->outOfOrder = false;
        } else {
            // Through the handle still open: the file is not opened again to be flushed.
            const bool synced = f->file.isOpen() ? f->file.sync().ok() : syncToDisk(f->path);
            if (!synced) return fail(f->path);
            if (!closeFile(*f)) return false;
        }
        ++done;
        tell();
    }
    if (!closeAll()) return false;
    // New files' names and the rewritten files' renames must reach the disk as well, before the
    // import reports that its records are there; the records are in place already.
    foldersToFlush_.insert(dataPath_);
    for (const std::string& folder : foldersToFlush_) syncToDisk(folder, true);
    foldersToFlush_.clear();
    platform::takeIoResult();
    return true;
}

std::int64_t PriceFileWriter::addedTo(const std::string& ticker) const {
    const auto it = files_.find(ticker);
    return it == files_.end() ? 0 : it->second->added;
}

std::vector<std::string> PriceFileWriter::tickersAdded() const {
    std::vector<std::string> out;
    for (const auto& [ticker, f] : files_)
        if (f->added > 0) out.push_back(ticker);
    return out;
}

}  // namespace vantrel
