// Whole-file reads and the write-flush-rename rewrite of data files, on the platform's steps
// of a whole-file replacement.
#include "db/safe_replace.h"

#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {

platform::IoResult syncToDisk(const std::string& path, bool directory) {
    return platform::syncToDisk(path, directory);
}

namespace {

// Opens `path` into `file` (left open on success) when it is a plain file. A device under a
// data file's name (a link to /dev/zero) would read as an endless or an empty file: it is no
// data file.
platform::IoResult openPlainFile(platform::RecordFile& file, const std::string& path) {
    file.assign(path);
    if (platform::IoResult opened = file.open(1); !opened) return opened;
    if (file.isRegular()) return platform::ioSucceeded(path);
    (void)file.close();
    return platform::ioFailed(DamagedFileCode, path);
}

}  // namespace

platform::IoResult fileByteLength(const std::string& path, std::int64_t& length) {
    length = -1;
    platform::RecordFile file;
    if (platform::IoResult opened = openPlainFile(file, path); !opened) return opened;
    platform::IoResult measured = file.byteLength(length);
    (void)file.close();
    return measured;
}

std::int64_t fileByteLength(const std::string& path) {
    std::int64_t length = -1;
    (void)fileByteLength(path, length);  // a failure is told by the answer -1
    return length;
}

platform::IoResult RepairCutRecord(const std::string& path, std::size_t recordSize) {
    if (platform::fileKind(path) == platform::FileKind::Missing) return platform::ioSucceeded(path);
    platform::RecordFile file;
    if (platform::IoResult opened = openPlainFile(file, path); !opened) return opened;
    std::int64_t length = -1;
    platform::IoResult whole = file.byteLength(length);
    const auto size = static_cast<std::int64_t>(recordSize);
    if (whole && length % size != 0) {
        whole = file.truncateBytes(length - length % size);
        if (whole) whole = file.sync();
    }
    (void)file.close();
    return whole;
}

platform::IoResult hasWholeRecords(const std::string& path, std::size_t recordSize) {
    if (platform::IoResult repaired = RepairCutRecord(path, recordSize); !repaired) return repaired;
    std::int64_t length = -1;
    return fileByteLength(path, length);
}

namespace {

// What a whole-file read does with a record cut short at the end.
enum class CutTail {
    Refused,    // the file is damaged (154)
    LeftOut,    // a reader's read: the whole records before it
    TakenBack,  // a writer's read under the lock: cut off the file first (RepairCutRecord)
};

platform::IoResult readRecords(const std::string& path, std::size_t recordSize,
                               std::vector<std::uint8_t>& bytes, CutTail cutTail) {
    bytes.clear();
    // One opening measures, repairs and reads: the file is read as one block into `bytes`.
    platform::RecordFile file;
    if (platform::IoResult opened = openPlainFile(file, path); !opened) return opened;
    std::int64_t length = -1;
    platform::IoResult read = file.byteLength(length);
    const auto size = static_cast<std::int64_t>(recordSize);
    if (read && length % size != 0 && cutTail == CutTail::TakenBack) {
        read = file.truncateBytes(length - length % size);
        if (read) read = file.sync();
    }
    if (read) {
        if (cutTail != CutTail::Refused) length -= length % size;
        if (length % size != 0 || length > MaxWholeFileBytes) {
            read = platform::ioFailed(DamagedFileCode, path);
        }
    }
    if (read && length > 0) {
        bytes.resize(static_cast<std::size_t>(length));
        read = file.readBytes(0, bytes);
    }
    (void)file.close();
    if (!read) bytes.clear();
    return read;
}

}  // namespace

platform::IoResult readWholeFile(const std::string& path, std::size_t recordSize,
                                 std::vector<std::uint8_t>& bytes) {
    return readRecords(path, recordSize, bytes, CutTail::Refused);
}

platform::IoResult readRepairedFile(const std::string& path, std::size_t recordSize,
                                    std::vector<std::uint8_t>& bytes) {
    return readRecords(path, recordSize, bytes, CutTail::TakenBack);
}

platform::IoResult readWholeRecords(const std::string& path, std::size_t recordSize,
                                    std::vector<std::uint8_t>& bytes) {
    return readRecords(path, recordSize, bytes, CutTail::LeftOut);
}

std::string tempFileBeside(const std::string& target) {
    return target + std::string(WorkingCopySuffix);
}

bool isWorkingCopyName(std::string_view name) {
    return name.size() > WorkingCopySuffix.size() && name.ends_with(WorkingCopySuffix);
}

platform::IoResult mayBeRecordFile(const std::string& path) {
    switch (platform::fileKind(path)) {
        case platform::FileKind::Other:
            return platform::ioFailed(DamagedFileCode, path);
        case platform::FileKind::Directory:
            return platform::ioFailed(platform::io::AccessDenied, path);
        default:
            return platform::ioSucceeded(path);
    }
}

namespace {

// The steps of replaceFileContents; the new file goes on open in `keep` when one is given.
platform::IoResult replaceContents(const std::string& target,
                                   std::span<const platform::NewFilePart> parts,
                                   platform::RecordFile* keep, std::size_t recordSize,
                                   std::set<std::string>* foldersToFlush = nullptr) {
    // The temporary file beside a name cut by a NUL would be renamed onto another file.
    if (platform::namesNoFile(target))
        return platform::ioFailed(platform::io::PathNotFound, target);
    // A linked data file is rewritten where it lies, so the link and the file it names stay
    // one; a device or directory in its place is refused before anything is written.
    const std::string real = platform::followLinks(target);
    if (platform::IoResult usable = mayBeRecordFile(real); !usable) return usable;
    const std::string temp = tempFileBeside(real);
    platform::IoResult written = keep != nullptr
                                     ? platform::writeNewFile(temp, parts, *keep, recordSize)
                                     : platform::writeNewFile(temp, parts.front().bytes);
    auto closeKept = [keep] {
        if (keep != nullptr && keep->isOpen()) (void)keep->close();
    };
    if (!written) {
        closeKept();
        return written;
    }
    platform::IoResult renamed = foldersToFlush != nullptr ? platform::renameOver(temp, real)
                                                           : platform::replaceFile(temp, real);
    if (!renamed) {
        closeKept();
        (void)platform::eraseFile(temp);  // clean-up: the rename's failure is the answer
        return renamed;
    }
    if (foldersToFlush != nullptr) foldersToFlush->insert(platform::folderOf(real));
    return renamed;
}

}  // namespace

platform::IoResult replaceFileContents(const std::string& target,
                                       std::span<const std::uint8_t> bytes) {
    const platform::NewFilePart whole{bytes};
    return replaceContents(target, std::span(&whole, 1), nullptr, 1);
}

platform::IoResult replaceFileContents(const std::string& target,
                                       std::span<const std::uint8_t> bytes,
                                       std::set<std::string>& foldersToFlush) {
    const platform::NewFilePart whole{bytes};
    return replaceContents(target, std::span(&whole, 1), nullptr, 1, &foldersToFlush);
}

platform::IoResult replaceFileContents(const std::string& target,
                                       std::span<const std::uint8_t> bytes,
                                       platform::RecordFile& file, std::size_t recordSize) {
    const platform::NewFilePart whole{bytes};
    return replaceContents(target, std::span(&whole, 1), &file, recordSize);
}

platform::IoResult replaceFileContents(const std::string& target,
                                       std::span<const platform::NewFilePart> parts,
                                       platform::RecordFile& file, std::size_t recordSize) {
    return replaceContents(target, parts, &file, recordSize);
}

}  // namespace vantrel
