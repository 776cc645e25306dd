// Fixed-record files on POSIX descriptors.
#include "platform/record_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/io_result.h"

namespace vantrel::platform {
namespace {

// pread/pwrite until the whole span is done; answers the byte count moved or -1 (errno set).
ssize_t readFully(int fd, std::uint8_t* data, std::size_t count, off_t at) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(fd, data + done, count - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

ssize_t writeFully(int fd, const std::uint8_t* data, std::size_t count, off_t at) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(fd, data + done, count - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) {
            errno = ENOSPC;
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

}  // namespace

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

void RecordFile::assign(std::string name) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    name_ = std::move(name);
    position_ = 0;
}

bool RecordFile::openWith(int flags, std::size_t recordSize) {
    if (fd_ >= 0) {
        ::close(fd_);  // reopening an open file starts it afresh, as DOS does
        fd_ = -1;
    }
    position_ = 0;
    recordSize_ = recordSize == 0 ? 1 : recordSize;
    if (name_.empty()) {
        failIo(io::FileNotFound);
        return false;
    }
    int fd = openForIo(name_, flags);
    if (fd < 0) return false;
    fd_ = fd;
    return true;
}

bool RecordFile::open(std::size_t recordSize) {
    return openWith(O_RDWR, recordSize);
}

bool RecordFile::rewrite(std::size_t recordSize) {
    return openWith(O_RDWR | O_CREAT | O_TRUNC, recordSize);
}

bool RecordFile::close() {
    if (fd_ < 0) {
        failIo(io::FileNotOpen);
        return false;
    }
    int rc = ::close(fd_);
    fd_ = -1;
    position_ = 0;
    if (rc != 0 && errno != EINTR) {
        failIoFromErrno(errno, name_);
        return false;
    }
    return true;
}

bool RecordFile::requireOpen() {
    if (fd_ >= 0) return true;
    failIo(io::FileNotOpen);
    return false;
}

bool RecordFile::read(std::span<std::uint8_t> record) {
    if (!requireOpen()) return false;
    if (record.size() != recordSize_) {
        failIo(io::RecordLengthMismatch);
        return false;
    }
    // Read aside first so that a short read leaves the caller's record untouched.
    std::uint8_t local[512];
    std::vector<std::uint8_t> big;
    std::uint8_t* target = local;
    if (recordSize_ > sizeof local) {
        big.resize(recordSize_);
        target = big.data();
    }
    off_t at = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
    ssize_t n = readFully(fd_, target, recordSize_, at);
    if (n < 0) {
        failIoFromErrno(errno, name_);
        return false;
    }
    if (static_cast<std::size_t>(n) != recordSize_) {
        failIo(io::ReadPastEnd);
        return false;
    }
    std::copy(target, target + recordSize_, record.begin());
    ++position_;
    return true;
}

bool RecordFile::write(std::span<const std::uint8_t> record) {
    if (!requireOpen()) return false;
    if (record.size() != recordSize_) {
        failIo(io::RecordLengthMismatch);
        return false;
    }
    off_t at = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
    struct stat st {};
    bool atEnd = ::fstat(fd_, &st) == 0 && st.st_size <= at;
    if (writeFully(fd_, record.data(), recordSize_, at) < 0) {
        int err = errno;
        // A record half written at the end would shift every later record: take it back.
        if (atEnd && S_ISREG(st.st_mode)) (void)!::ftruncate(fd_, st.st_size);
        failIoFromErrno(err, name_);
        return false;
    }
    ++position_;
    return true;
}

std::int64_t RecordFile::size() {
    if (!requireOpen()) return 0;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        failIoFromErrno(errno, name_);
        return 0;
    }
    return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(recordSize_);
}

bool RecordFile::seek(std::int64_t index) {
    if (!requireOpen()) return false;
    if (index < 0 || index > size()) {
        failIo(io::SeekBeyondEnd);
        return false;
    }
    position_ = index;
    return true;
}

bool RecordFile::eof() {
    if (!requireOpen()) return true;
    return position_ >= size();
}

bool RecordFile::erase() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        position_ = 0;
    }
    return eraseFile(name_);
}

bool RecordFile::rename(const std::string& newName) {
    if (!renameFile(name_, newName)) return false;
    name_ = newName;
    return true;
}

bool renameFile(const std::string& from, const std::string& to) {
    if (namesNoFile(from) || namesNoFile(to)) {
        failIo(from.empty() || to.empty() ? io::FileNotFound : io::PathNotFound);
        return false;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        int err = errno;
        struct stat st {};
        // ENOENT names either side: the source missing, or the target's directory.
        bool sourceThere = ::lstat(from.c_str(), &st) == 0;
        failIoFromErrno(err, err == ENOENT && sourceThere ? to : from);
        return false;
    }
    // File systems without the no-replace flag: look first, then rename.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        failIo(io::AccessDenied);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        failIoFromErrno(errno, from);
        return false;
    }
    return true;
}

bool eraseFile(const std::string& name) {
    if (namesNoFile(name)) {
        failIo(name.empty() ? io::FileNotFound : io::PathNotFound);
        return false;
    }
    if (::unlink(name.c_str()) != 0) {
        failIoFromErrno(errno, name);
        return false;
    }
    return true;
}

}  // namespace vantrel::platform
