// Fixed-record files on POSIX descriptors.
#include "platform/record_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/file_seam.h"
#include "platform/write_all.h"

namespace vantrel::platform {
namespace {

// pread/pwrite until the whole span is done; answers the byte count moved or -1 (errno set).
ssize_t readFully(int fd, const std::string& name, std::uint8_t* data, std::size_t count,
                  off_t at) {
    // Asked once for the whole record, not for each pread, so an injected fault fails the read
    // before a byte has moved.
    if (fileOpFault(FileOp::Read, name) != 0) return -1;
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(fd, data + done, count - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // The end of the file is no error here: the short count goes back, and RecordFile::read
        // turns it into ReadPastEnd.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

ssize_t writeFully(int fd, const std::string& name, const std::uint8_t* data, std::size_t count,
                   off_t at) {
    if (fileOpFault(FileOp::Write, name) != 0) return -1;
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(fd, data + done, count - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // Going on after a write that moved nothing could loop for ever. Such a write sets no
        // errno, so one is chosen here that maps to DiskFull.
        if (n == 0) {
            errno = ENOSPC;
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Whether a refused writable opening may be tried again for reading only, and the cause that
// the writes of that handle report then.
int writeRefusalFor(int code) {
    // Ok means that no second try is made: a missing file, for example, would be just as missing
    // for reading.
    return code == io::WriteProtected || code == io::AccessDenied ? code : io::Ok;
}

}  // namespace

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

void RecordFile::assign(std::string name) {
    if (fd_ >= 0) {
        ::close(fd_);
        // The old descriptor belongs to the old name, so the object counts as closed until it is
        // opened again.
        fd_ = -1;
    }
    name_ = std::move(name);
    position_ = 0;
}

void RecordFile::adopt(int fd, std::size_t recordSize) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    position_ = 0;
    writeRefusal_ = io::Ok;
    recordSize_ = recordSize == 0 ? 1 : recordSize;
}

IoResult RecordFile::openWith(int flags, std::size_t recordSize, bool readOnlyAllowed) {
    if (fd_ >= 0) {
        ::close(fd_);  // reopening an open file starts it afresh, as DOS does
        // Cleared before the new opening is tried: if that fails, the object must not keep a
        // number that the system may give to another file.
        fd_ = -1;
    }
    position_ = 0;
    writeRefusal_ = io::Ok;
    // size() divides by this, so a length of 0 is taken as 1.
    recordSize_ = recordSize == 0 ? 1 : recordSize;
    if (name_.empty()) return ioFailed(io::FileNotFound, name_);
    int code = io::Ok;
    int fd = openDescriptor(name_, flags, code);
    // openDescriptor leaves the pending code alone, so a refused first try leaves no error behind
    // when the second one works. A directory is refused with AccessDenied too, but the second try
    // refuses it again.
    if (fd < 0 && readOnlyAllowed && writeRefusalFor(code) != io::Ok) {
        int readCode = io::Ok;
        fd = openDescriptor(name_, O_RDONLY, readCode);
        // Kept so that write and truncateBytes can answer with the cause of the refusal without
        // going to the system.
        if (fd >= 0) writeRefusal_ = writeRefusalFor(code);
    }
    // The code is that of the first try; the outcome of the read-only one is not reported.
    if (fd < 0) return ioFailed(code, name_);
    fd_ = fd;
    return ioSucceeded(name_);
}

IoResult RecordFile::open(std::size_t recordSize) {
    return openWith(O_RDWR, recordSize, true);
}

IoResult RecordFile::rewrite(std::size_t recordSize) {
    // There is no falling back to read-only here, as such an opening would neither create the file
    // nor empty it.
    return openWith(O_RDWR | O_CREAT | O_TRUNC, recordSize, false);
}

IoResult RecordFile::close() {
    if (fd_ < 0) return ioFailed(io::FileNotOpen, name_);
    int rc = ::close(fd_);
    int err = errno;
    // Linux gives the descriptor up even when close reports an error, so it must not be closed a
    // second time. For the same reason EINTR counts as success below.
    fd_ = -1;
    position_ = 0;
    writeRefusal_ = io::Ok;
    if (rc != 0 && err != EINTR) return ioFailedFromErrno(err, name_);
    return ioSucceeded(name_);
}

bool RecordFile::isRegular() const {
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

IoResult RecordFile::requireOpen() {
    if (fd_ >= 0) return ioSucceeded(name_);
    return ioFailed(io::FileNotOpen, name_);
}

IoResult RecordFile::read(std::span<std::uint8_t> record) {
    if (IoResult open = requireOpen(); !open) return open;
    if (record.size() != recordSize_) return ioFailed(io::RecordLengthMismatch, name_);
    // Read aside first so that a short read leaves the caller's record untouched.
    std::uint8_t local[512];
    std::vector<std::uint8_t> big;
    std::uint8_t* target = local;
    // Records of up to 512 bytes use the local array; longer ones need an allocation for each
    // read.
    if (recordSize_ > sizeof local) {
        big.resize(recordSize_);
        target = big.data();
    }
    // Both sides are widened before they are multiplied. Position 3 with records of 128 bytes
    // gives byte 384.
    off_t at = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
    ssize_t n = readFully(fd_, name_, target, recordSize_, at);
    if (n < 0) return ioFailedFromErrno(errno, name_);
    // position_ has not moved yet, so a later read tries the same record again.
    if (static_cast<std::size_t>(n) != recordSize_) return ioFailed(io::ReadPastEnd, name_);
    std::copy(target, target + recordSize_, record.begin());
    ++position_;
    return ioSucceeded(name_);
}

IoResult RecordFile::readBytes(std::int64_t offset, std::span<std::uint8_t> bytes) {
    if (IoResult open = requireOpen(); !open) return open;
    if (bytes.empty()) return ioSucceeded(name_);
    ssize_t n = readFully(fd_, name_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0) return ioFailedFromErrno(errno, name_);
    if (static_cast<std::size_t>(n) != bytes.size()) return ioFailed(io::ReadPastEnd, name_);
    return ioSucceeded(name_);
}

IoResult RecordFile::copyBytesTo(int fd, const std::string& target, std::int64_t offset,
                                 std::int64_t length) const {
    if (fd_ < 0) return ioFailed(io::FileNotOpen, name_);
    if (length <= 0) return ioSucceeded(target);
    if (fileOpFault(FileOp::Read, name_) != 0) return ioFailedFromErrno(errno, name_);
    if (fileOpFault(FileOp::Write, target) != 0) return ioFailedFromErrno(errno, target);
    auto from = static_cast<off_t>(offset);
    std::int64_t left = length;
    // The system's copy first; a file system or kernel without it gets the bytes through a
    // buffer instead, from where the copy stopped.
    while (left > 0) {
        const ssize_t n =
            ::copy_file_range(fd_, &from, fd, nullptr, static_cast<std::size_t>(left), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n == 0) return ioFailed(io::ReadPastEnd, name_);
        if (errno == EINTR) continue;
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
            errno == EBADF)
            break;
        // Which side failed is not told: a full disk or a write error is the new file's.
        return ioFailedFromErrno(
            errno, errno == EIO || errno == ENOSPC || errno == EDQUOT ? target : name_);
    }
    std::vector<std::uint8_t> buffer;
    while (left > 0) {
        buffer.resize(static_cast<std::size_t>(std::min<std::int64_t>(left, 64 * 1024)));
        ssize_t n = ::pread(fd_, buffer.data(), buffer.size(), from);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ioFailedFromErrno(errno, name_);
        if (n == 0) return ioFailed(io::ReadPastEnd, name_);
        if (const int err = writeAll(fd, buffer.data(), static_cast<std::size_t>(n)); err != 0)
            return ioFailedFromErrno(err, target);
        from += n;
        left -= n;
    }
    return ioSucceeded(target);
}

IoResult RecordFile::write(std::span<const std::uint8_t> record) {
    if (IoResult open = requireOpen(); !open) return open;
    if (writeRefusal_ != io::Ok) return ioFailed(writeRefusal_, name_);
    if (record.size() != recordSize_) return ioFailed(io::RecordLengthMismatch, name_);
    off_t at = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
    struct stat st {};
    // Must be found out before the write, which changes the length. With 128-byte records, a
    // length of 384 and position 3, at is 384; if the write fails after 50 bytes, the file is cut
    // from 434 back to 384. A record inside the file is not taken back this way, since the cut
    // would lose the records after it.
    bool atEnd = ::fstat(fd_, &st) == 0 && st.st_size <= at;
    if (writeFully(fd_, name_, record.data(), recordSize_, at) < 0) {
        // Saved first, because ftruncate may change errno.
        int err = errno;
        // A record half written at the end would shift every later record: take it back.
        if (atEnd && S_ISREG(st.st_mode)) (void)!::ftruncate(fd_, st.st_size);
        return ioFailedFromErrno(err, name_);
    }
    ++position_;
    return ioSucceeded(name_);
}

IoResult RecordFile::appendAt(std::int64_t length, std::span<const std::uint8_t> record) {
    if (IoResult open = requireOpen(); !open) return open;
    if (writeRefusal_ != io::Ok) return ioFailed(writeRefusal_, name_);
    if (record.size() != recordSize_) return ioFailed(io::RecordLengthMismatch, name_);
    if (writeFully(fd_, name_, record.data(), recordSize_, static_cast<off_t>(length)) < 0) {
        int err = errno;
        (void)!::ftruncate(fd_, static_cast<off_t>(length));
        return ioFailedFromErrno(err, name_);
    }
    position_ = length / static_cast<std::int64_t>(recordSize_) + 1;
    return ioSucceeded(name_);
}

IoResult RecordFile::byteLength(std::int64_t& length) {
    length = -1;
    if (IoResult open = requireOpen(); !open) return open;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return ioFailedFromErrno(errno, name_);
    length = static_cast<std::int64_t>(st.st_size);
    return ioSucceeded(name_);
}

std::int64_t RecordFile::byteLength() {
    std::int64_t length = -1;
    (void)byteLength(length);  // a failure is told by the answer -1
    return length;
}

std::int64_t RecordFile::size() {
    std::int64_t bytes = byteLength();
    // A failure reads as an empty file here; the pending code, set by byteLength, tells the two
    // apart.
    if (bytes < 0) return 0;
    return bytes / static_cast<std::int64_t>(recordSize_);
}

IoResult RecordFile::seek(std::int64_t index) {
    if (IoResult open = requireOpen(); !open) return open;
    // An index equal to size() is allowed, as that is where the next record is appended: with 3
    // records, 0 to 3 pass and 4 is refused.
    if (index < 0 || index > size()) return ioFailed(io::SeekBeyondEnd, name_);
    position_ = index;
    return ioSucceeded(name_);
}

bool RecordFile::eof() {
    // A file that is not open counts as ended, so a loop that reads until eof stops; the pending
    // code is then FileNotOpen.
    if (!requireOpen()) return true;
    // Not a test for equality: truncateBytes leaves position_ alone, so it may lie beyond the new
    // end.
    return position_ >= size();
}

IoResult RecordFile::truncateBytes(std::int64_t bytes) {
    if (IoResult open = requireOpen(); !open) return open;
    if (writeRefusal_ != io::Ok) return ioFailed(writeRefusal_, name_);
    // The length is in bytes, not records. An injected fault skips the real call and has set errno
    // for the line below.
    if (fileOpFault(FileOp::Truncate, name_) != 0 || ::ftruncate(fd_, bytes) != 0) {
        return ioFailedFromErrno(errno, name_);
    }
    return ioSucceeded(name_);
}

IoResult RecordFile::sync() {
    if (IoResult open = requireOpen(); !open) return open;
    if (fileOpFault(FileOp::Sync, name_) != 0 || ::fsync(fd_) != 0) {
        return ioFailedFromErrno(errno, name_);
    }
    return ioSucceeded(name_);
}

IoResult RecordFile::erase() {
    // Closed by hand because close() would report FileNotOpen for a file that is not open, while
    // erasing must work in both states.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        position_ = 0;
        writeRefusal_ = io::Ok;
    }
    return eraseFile(name_);
}

IoResult RecordFile::rename(const std::string& newName) {
    IoResult renamed = renameFile(name_, newName);
    // Only the name changes: an open descriptor follows the file through a rename, so position_
    // still holds.
    if (renamed) name_ = newName;
    return renamed;
}

IoResult renameFile(const std::string& from, const std::string& to) {
    if (namesNoFile(from) || namesNoFile(to)) {
        return ioFailed(from.empty() || to.empty() ? io::FileNotFound : io::PathNotFound, from);
    }
    if (fileOpFault(FileOp::Rename, from) != 0) return ioFailedFromErrno(errno, from);
    // The flag makes the check for an existing target and the rename one step; a target that
    // exists gives EEXIST, which maps to AccessDenied.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return ioSucceeded(from);
    }
    if (errno != EINVAL && errno != ENOSYS) {
        // Saved before lstat, which may change errno.
        int err = errno;
        struct stat st {};
        // ENOENT names either side: the source missing, or the target's directory.
        bool sourceThere = ::lstat(from.c_str(), &st) == 0;
        // Renaming "a.dat" to "old/a.dat" without a folder "old" reports the target with code 3;
        // if "a.dat" itself is missing, it is reported with code 2.
        return ioFailedFromErrno(err, err == ENOENT && sourceThere ? to : from);
    }
    // File systems without the no-replace flag: look first, then rename.
    struct stat st {};
    // lstat does not follow links, so a link that leads nowhere still counts as an existing
    // target.
    if (::lstat(to.c_str(), &st) == 0) return ioFailed(io::AccessDenied, to);
    if (::rename(from.c_str(), to.c_str()) != 0) return ioFailedFromErrno(errno, from);
    return ioSucceeded(from);
}

IoResult eraseFile(const std::string& name) {
    if (namesNoFile(name)) {
        return ioFailed(name.empty() ? io::FileNotFound : io::PathNotFound, name);
    }
    // unlink removes a link itself, not the file it leads to.
    if (fileOpFault(FileOp::Unlink, name) != 0 || ::unlink(name.c_str()) != 0) {
        return ioFailedFromErrno(errno, name);
    }
    return ioSucceeded(name);
}

}  // namespace vantrel::platform
