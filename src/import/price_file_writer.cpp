// PriceFileWriter.
#include "import/price_file_writer.h"

#include <algorithm>
#include <span>

#include "db/database.h"
#include "db/price_order.h"
#include "db/real6.h"
#include "db/safe_replace.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"

namespace vantrel {

PriceFileWriter::PriceFileWriter(std::string dataPath, bool dryRun,
                                 std::map<std::string, std::vector<double>>* earlier)
    : dataPath_(std::move(dataPath)), dryRun_(dryRun), earlier_(dryRun ? earlier : nullptr) {}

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

bool PriceFileWriter::closeCurrent() {
    TickerFile* f = current_;
    current_ = nullptr;
    if (f && f->file.isOpen() && !f->file.close()) return fail(f->path);
    return true;
}

bool PriceFileWriter::openForAppend(TickerFile& f) {
    f.file.assign(f.path);
    if (!f.file.open(PriceRecord::Size)) {
        // A missing file is created; any other refusal is the error.
        const int code = platform::takeIoResult();
        if (code != platform::io::FileNotFound || !f.file.rewrite(PriceRecord::Size)) {
            if (platform::pendingIoResult() == 0) platform::failIo(code);
            return fail(f.path);
        }
    }
    if (!f.file.seek(f.file.size())) return fail(f.path);
    return true;
}

PriceFileWriter::TickerFile* PriceFileWriter::fileFor(const std::string& ticker) {
    auto it = files_.find(ticker);
    if (current_ && it != files_.end() && it->second.get() == current_) return current_;
    if (!closeCurrent()) return nullptr;
    if (it == files_.end()) {
        auto f = std::make_unique<TickerFile>();
        f->path = PriceFileNameIn(dataPath_, ticker);
        std::vector<double> dates;
        if (platform::fileExists(f->path)) {
            // The dates on file, read once per import: they decide what is new.
            std::vector<std::uint8_t> bytes;
            if (!readWholeFile(f->path, PriceRecord::Size, bytes)) {
                fail(f->path);
                return nullptr;
            }
            const std::size_t n = bytes.size() / PriceRecord::Size;
            dates.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                const double serial = PriceRecord::dateSerialAt(bytes, i);
                if (i > 0 && serial < f->newest) f->outOfOrder = true;
                if (i == 0 || serial > f->newest) f->newest = serial;
                dates[i] = serial;
            }
        }
        if (earlier_) {
            // A dry run's earlier files: their dates count as on file, as after a real run.
            for (double serial : (*earlier_)[ticker]) {
                if (!dates.empty() && serial < f->newest) f->outOfOrder = true;
                if (dates.empty() || serial > f->newest) f->newest = serial;
                dates.push_back(serial);
            }
        }
        if (!dates.empty()) f->dates.assign(std::move(dates));
        it = files_.emplace(ticker, std::move(f)).first;
    }
    TickerFile& f = *it->second;
    if (!dryRun_ && !openForAppend(f)) return nullptr;
    current_ = &f;
    return current_;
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
    } else if (!dryRun_ && !f->file.write(record.encode())) {
        fail(f->path);
        return Outcome::Failed;
    }
    if (f->dates.empty() || serial > f->newest) f->newest = serial;
    f->dates.insert(serial);
    if (earlier_) (*earlier_)[ticker].push_back(serial);
    ++f->added;
    return Outcome::Added;
}

bool PriceFileWriter::rewriteInOrder(TickerFile& f) {
    std::vector<std::uint8_t> bytes;
    if (!RepairCutRecord(f.path, PriceRecord::Size) ||
        !readWholeFile(f.path, PriceRecord::Size, bytes)) {
        return false;
    }
    bytes.insert(bytes.end(), f.heldBack.begin(), f.heldBack.end());
    if (!replaceFileContents(f.path, PricesSortedByDate(bytes))) return false;
    f.heldBack.clear();
    f.holding = false;
    // A mark an earlier run left is out of date now.
    const std::string mark = UnsortedMarkFor(f.path);
    return platform::fileKind(mark) == platform::FileKind::Missing ||
           platform::eraseFile(mark).ok();
}

bool PriceFileWriter::finish(
    const std::function<void(std::size_t done, std::size_t files)>& saved) {
    if (!closeCurrent()) return false;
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
            if (!SortPriceFile(f->path)) return fail(f->path);
            f->outOfOrder = false;
        } else if (!syncToDisk(f->path)) {
            return fail(f->path);
        }
        ++done;
        tell();
    }
    // New files' names must reach the disk as well; the records are in place already.
    syncToDisk(dataPath_, true);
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
