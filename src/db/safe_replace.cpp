// Whole-file reads and the write-flush-rename rewrite of data files, on the platform's steps
// of a whole-file replacement.
#include "db/safe_replace.h"

#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {

bool syncToDisk(const std::string& path, bool directory) {
    return platform::syncToDisk(path, directory).ok();
}

std::int64_t fileByteLength(const std::string& path) {
    platform::RecordFile file(path);
    if (!file.open(1)) return -1;
    // A device under a data file's name (a link to /dev/zero) would read as an endless or an
    // empty file: it is no data file.
    if (!file.isRegular()) {
        (void)file.close();
        platform::failIo(DamagedFileCode);
        return -1;
    }
    std::int64_t length = file.byteLength();
    (void)file.close();
    return length;
}

bool RepairCutRecord(const std::string& path, std::size_t recordSize) {
    if (platform::fileKind(path) == platform::FileKind::Missing) return true;
    platform::RecordFile file(path);
    if (!file.open(1)) return false;
    if (!file.isRegular()) {
        (void)file.close();
        platform::failIo(DamagedFileCode);
        return false;
    }
    const std::int64_t length = file.byteLength();
    const auto size = static_cast<std::int64_t>(recordSize);
    bool whole = length >= 0;
    if (whole && length % size != 0) {
        whole = file.truncateBytes(length - length % size) && file.sync();
    }
    (void)file.close();
    return whole;
}

bool hasWholeRecords(const std::string& path, std::size_t recordSize) {
    return RepairCutRecord(path, recordSize) && fileByteLength(path) >= 0;
}

namespace {

bool readRecords(const std::string& path, std::size_t recordSize, std::vector<std::uint8_t>& bytes,
                 bool cutTailAllowed) {
    bytes.clear();
    std::int64_t length = fileByteLength(path);
    if (length < 0) return false;
    const auto size = static_cast<std::int64_t>(recordSize);
    if (cutTailAllowed) length -= length % size;
    if (length % size != 0 || length > MaxWholeFileBytes) {
        platform::failIo(DamagedFileCode);
        return false;
    }
    if (length == 0) return true;
    // The whole file as one record: one read instead of one per record.
    platform::RecordFile file(path);
    if (!file.open(static_cast<std::size_t>(length))) return false;
    bytes.resize(static_cast<std::size_t>(length));
    bool ok = file.read(bytes);
    (void)file.close();
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace

bool readWholeFile(const std::string& path, std::size_t recordSize,
                   std::vector<std::uint8_t>& bytes) {
    return readRecords(path, recordSize, bytes, false);
}

bool readWholeRecords(const std::string& path, std::size_t recordSize,
                      std::vector<std::uint8_t>& bytes) {
    return readRecords(path, recordSize, bytes, true);
}

std::string tempFileBeside(const std::string& target) {
    return target + std::string(WorkingCopySuffix);
}

bool isWorkingCopyName(std::string_view name) {
    return name.size() > WorkingCopySuffix.size() && name.ends_with(WorkingCopySuffix);
}

bool mayBeRecordFile(const std::string& path) {
    switch (platform::fileKind(path)) {
        case platform::FileKind::Other:
            platform::failIo(DamagedFileCode);
            return false;
        case platform::FileKind::Directory:
            platform::failIo(platform::io::AccessDenied);
            return false;
        default:
            return true;
    }
}

namespace {

// The steps of replaceFileContents; the new file goes on open in `keep` when one is given.
bool replaceContents(const std::string& target, std::span<const std::uint8_t> bytes,
                     platform::RecordFile* keep, std::size_t recordSize,
                     std::set<std::string>* foldersToFlush = nullptr) {
    // The temporary file beside a name cut by a NUL would be renamed onto another file.
    if (platform::namesNoFile(target)) {
        platform::failIo(platform::io::PathNotFound);
        return false;
    }
    // A linked data file is rewritten where it lies, so the link and the file it names stay
    // one; a device or directory in its place is refused before anything is written.
    const std::string real = platform::followLinks(target);
    if (!mayBeRecordFile(real)) return false;
    const std::string temp = tempFileBeside(real);
    const bool written = keep != nullptr
                             ? platform::writeNewFile(temp, bytes, *keep, recordSize).ok()
                             : platform::writeNewFile(temp, bytes).ok();
    auto closeKept = [keep] {
        platform::KeepPendingCode keepCode;
        if (keep != nullptr && keep->isOpen()) (void)keep->close();
    };
    if (!written) {
        closeKept();
        return false;
    }
    const bool renamed = foldersToFlush != nullptr ? platform::renameOver(temp, real).ok()
                                                   : platform::replaceFile(temp, real).ok();
    if (!renamed) {
        platform::KeepPendingCode keepCode;
        closeKept();
        (void)platform::eraseFile(temp);
        return false;
    }
    if (foldersToFlush != nullptr) foldersToFlush->insert(platform::folderOf(real));
    return true;
}

}  // namespace

bool replaceFileContents(const std::string& target, std::span<const std::uint8_t> bytes) {
    return replaceContents(target, bytes, nullptr, 1);
}

bool replaceFileContents(const std::string& target, std::span<const std::uint8_t> bytes,
                         std::set<std::string>& foldersToFlush) {
    return replaceContents(target, bytes, nullptr, 1, &foldersToFlush);
}

bool replaceFileContents(const std::string& target, std::span<const std::uint8_t> bytes,
                         platform::RecordFile& file, std::size_t recordSize) {
    return replaceContents(target, bytes, &file, recordSize);
}

}  // namespace vantrel
