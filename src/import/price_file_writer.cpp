// PriceFileWriter.
#include "import/price_file_writer.h"

#include <algorithm>
#include <span>

#include "db/database.h"
#include "db/open_or_create.h"
#include "db/price_order.h"
#include "db/real6.h"
#include "db/safe_replace.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/open_file_limit.h"

namespace vantrel {

std::vector<bool> OlderRecordFollows(
    std::size_t count,
    const std::function<std::optional<std::pair<std::string_view, double>>(std::size_t)>&
        recordAt) {
    std::vector<bool> out(count);
    std::unordered_map<std::string_view, double> oldestLater;
    for (std::size_t i = count; i-- > 0;) {
        const auto record = recordAt(i);
        if (!record) continue;
        const auto [it, first] = oldestLater.try_emplace(record->first, record->second);
        if (first) continue;
        out[i] = it->second < record->second;
        it->second = std::min(it->second, record->second);
    }
    return out;
}

PriceFileWriter::PriceFileWriter(std::string dataPath, WriteMode mode,
                                 std::map<std::string, std::vector<double>>* earlier)
    : dataPath_(std::move(dataPath)),
      dryRun_(mode == WriteMode::DryRun),
      earlier_(dryRun_ ? earlier : nullptr) {
    // Room for the quote file, the standard streams and what the rest of the program holds.
    constexpr std::size_t kKeptFree = 64;
    const std::size_t limit = platform::raiseOpenFileLimit(std::size_t{1} << 16);
    mostOpen_ = limit > 2 * kKeptFree ? limit - kKeptFree : std::max<std::size_t>(1, limit / 2);
}

PriceFileWriter::~PriceFileWriter() {
    for (auto& [ticker, f] : files_)
        if (f->file.isOpen()) f->file.close();
}

bool PriceFileWriter::fail(const std::string& path, const platform::IoResult& result) {
    // The writer keeps its error for the import's report.
    errorCode_ = result.ok() ? platform::io::GeneralFailure : result.code;
    errorFile_ = path;
    return false;
}

bool PriceFileWriter::closeFile(TickerFile& f) {
    if (!f.file.isOpen()) return true;
    --open_;
    if (platform::IoResult closed = f.file.close(); !closed) return fail(f.path, closed);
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
    if (platform::IoResult opened =
            OpenOrCreate([&f] { return f.file.open(PriceRecord::Size); },
                         [&f] { return f.file.rewrite(PriceRecord::Size); });
        !opened) {
        return fail(f.path, opened);
    }
    ++open_;
    f.onDisk = true;
    // Records go after the last whole one: a record cut short at the end is written over.
    std::int64_t length = -1;
    if (platform::IoResult measured = f.file.byteLength(length); !measured) {
        return fail(f.path, measured);
    }
    f.length = length - length % static_cast<std::int64_t>(PriceRecord::Size);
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
    f.holdsRecords = n > 0;
    f.newestOnFile = f.newest;
}

// The file opened once for its dates and kept open for the records that follow: as readWholeFile
// reads it (a plain file of whole records, not beyond the size limit), through the handle.
bool PriceFileWriter::openAndLearn(TickerFile& f) {
    if (!makeRoomToOpen()) return false;
    f.file.assign(f.path);
    if (platform::IoResult opened = f.file.open(PriceRecord::Size); !opened) {
        return fail(f.path, opened);
    }
    ++open_;
    std::int64_t length = -1;
    if (platform::IoResult measured = f.file.byteLength(length); !measured) {
        return fail(f.path, measured);
    }
    if (!f.file.isRegular() || length % static_cast<std::int64_t>(PriceRecord::Size) != 0 ||
        length > MaxWholeFileBytes) {
        return fail(f.path, platform::ioFailed(DamagedFileCode, f.path));
    }
    // One buffer for every file read: only a longer file than those before makes it grow.
    readRoom_.resize(static_cast<std::size_t>(length));
    if (platform::IoResult read = f.file.readBytes(0, readRoom_); !read) return fail(f.path, read);
    f.length = length;
    learnDates(f, readRoom_);
    return true;
}

PriceFileWriter::TickerFile* PriceFileWriter::fileFor(const std::string& ticker) {
    if (const auto known = lookup_.find(ticker); known != lookup_.end()) {
        known->second->lastUse = ++uses_;
        return known->second;
    }
    auto f = std::make_unique<TickerFile>();
    f->path = PriceFileNameIn(dataPath_, ticker);
    if (platform::fileExists(f->path)) {
        if (dryRun_) {
            std::vector<std::uint8_t> bytes;
            if (platform::IoResult read = readWholeFile(f->path, PriceRecord::Size, bytes); !read) {
                fail(f->path, read);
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
        f->onDisk = true;
    }
    if (earlier_) {
        // A dry run's earlier files: their dates count as on file, as after a real run.
        for (double serial : (*earlier_)[ticker]) {
            if (!f->dates.empty() && serial < f->newest) f->outOfOrder = true;
            if (f->dates.empty() || serial > f->newest) f->newest = serial;
            f->dates.insert(serial);
        }
    }
    TickerFile* added = files_.emplace(ticker, std::move(f)).first->second.get();
    lookup_.emplace(ticker, added);
    added->lastUse = ++uses_;
    return added;
}

bool PriceFileWriter::append(TickerFile& f, std::span<const std::uint8_t> record, double serial) {
    // The file is opened only for a record that goes into it.
    if (!f.file.isOpen() && !openForAppend(f)) return false;
    if (platform::IoResult appended = f.file.appendAt(f.length, record); !appended) {
        return fail(f.path, appended);
    }
    f.length += static_cast<std::int64_t>(PriceRecord::Size);
    if (!f.holdsRecords || serial > f.newestOnFile) f.newestOnFile = serial;
    f.holdsRecords = true;
    return true;
}

PriceFileWriter::Outcome PriceFileWriter::add(const std::string& ticker, const PriceRecord& record,
                                              bool olderFollows) {
    TickerFile* f = fileFor(ticker);
    if (!f) return Outcome::Failed;
    const double serial = roundToReal6(record.DateSerial);
    if (f->dates.contains(serial)) return Outcome::AlreadyOnFile;
    // A record that would leave the file out of date order, and every one after it, waits for
    // the end: appended, it would be read out of order meanwhile. So does one that an older
    // record follows, which could not be appended after it.
    if ((!f->dates.empty() && serial < f->newest) || olderFollows) f->holding = true;
    if (f->holding) {
        if (!dryRun_) {
            // A new file is made with its first record all the same, as an appended one would
            // make it: with the other new files of the first lines (much quicker for some file
            // systems than one at a time among the writing at the end).
            if (!f->onDisk && !openForAppend(*f)) return Outcome::Failed;
            const auto bytes = record.encode();
            f->heldBack.insert(f->heldBack.end(), bytes.begin(), bytes.end());
        }
    } else if (!dryRun_ && !append(*f, record.encode(), serial)) {
        return Outcome::Failed;
    }
    if (f->dates.empty() || serial > f->newest) f->newest = serial;
    f->dates.insert(serial);
    if (earlier_) (*earlier_)[ticker].push_back(serial);
    ++f->added;
    return Outcome::Added;
}

platform::IoResult PriceFileWriter::rewriteInOrder(TickerFile& f) {
    std::vector<std::uint8_t> bytes;
    if (f.file.isOpen()) {
        // What is on file is known through the handle: the whole records before the appends and
        // the appends (a part record beyond them, which the repair would take back, is left out).
        bytes.resize(static_cast<std::size_t>(f.length));
        if (platform::IoResult read = f.file.readBytes(0, bytes); !read) return read;
        --open_;
        (void)f.file.close();  // the file is replaced whole next
    } else if (platform::IoResult read = readRepairedFile(f.path, PriceRecord::Size, bytes);
               !read) {
        return read;
    }
    bytes.insert(bytes.end(), f.heldBack.begin(), f.heldBack.end());
    // The folder is flushed once for every file rewritten, at the end of finish().
    platform::IoResult written =
        replaceFileContents(f.path, PricesSortedByDate(bytes), foldersToFlush_);
    if (!written) return written;
    f.heldBack.clear();
    f.holding = false;
    // A mark an earlier run left is out of date now.
    const std::string mark = UnsortedMarkFor(f.path);
    if (platform::fileKind(mark) == platform::FileKind::Missing) return written;
    return platform::eraseFile(mark);
}

bool PriceFileWriter::saveHeldBack(TickerFile& f) {
    const std::vector<std::uint8_t> held = PricesSortedByDate(f.heldBack);
    const bool after = !f.outOfOrder && (held.empty() || !f.holdsRecords ||
                                         PriceRecord::dateSerialAt(held, 0) > f.newestOnFile);
    if (!after) {
        platform::IoResult rewritten = rewriteInOrder(f);
        return rewritten || fail(f.path, rewritten);
    }
    // Each record one write, in date order: the file is in date order after every one of them.
    for (std::size_t at = 0; at < held.size(); at += PriceRecord::Size) {
        const std::span<const std::uint8_t> record(held.data() + at, PriceRecord::Size);
        if (!append(f, record, PriceRecord::dateSerialAt(held, at / PriceRecord::Size)))
            return false;
    }
    f.heldBack.clear();
    f.holding = false;
    platform::IoResult synced = f.file.isOpen() ? f.file.sync() : syncToDisk(f.path);
    if (!synced) return fail(f.path, synced);
    return closeFile(f);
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
            if (!saveHeldBack(*f)) return false;
        } else if (f->outOfOrder) {
            if (!closeFile(*f)) return false;
            if (platform::IoResult sorted = SortPriceFile(f->path); !sorted) {
                return fail(f->path, sorted);
            }
            f->outOfOrder = false;
        } else {
            // Through the handle still open: the file is not opened again to be flushed.
            platform::IoResult synced = f->file.isOpen() ? f->file.sync() : syncToDisk(f->path);
            if (!synced) return fail(f->path, synced);
            if (!closeFile(*f)) return false;
        }
        ++done;
        tell();
    }
    if (!closeAll()) return false;
    // New files' names and the rewritten files' renames must reach the disk as well, before the
    // import reports that its records are there; the records are in place already.
    foldersToFlush_.insert(dataPath_);
    for (const std::string& folder : foldersToFlush_) {
        // A folder that cannot be flushed leaves the records in place and named; the import
        // has nothing to take back, so it is not reported as failed.
        (void)syncToDisk(folder, true);
    }
    foldersToFlush_.clear();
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
