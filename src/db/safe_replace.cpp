// Whole-file reads and the write-flush-rename rewrite of data files.
//
// The record layer has no flush or replacing rename (DOS had neither), so the two steps that
// make a rewrite safe are done here on POSIX calls, with errors mapped as the file layer maps
// them.
#include "db/safe_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

// Pushes a file's data to the disk. Sets the pending code on failure.
bool syncPath(const std::string& path, bool directory) {
    int fd = ::open(path.c_str(), (directory ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        platform::failIoFromErrno(errno, path);
        return false;
    }
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a directory; the rename itself is still atomic there.
    if (rc != 0 && !(directory && (err == EINVAL || err == EBADF))) {
        platform::failIoFromErrno(err, path);
        return false;
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

bool syncToDisk(const std::string& path, bool directory) {
    return syncPath(path, directory);
}

std::int64_t fileByteLength(const std::string& path) {
    platform::RecordFile file(path);
    if (!file.open(1)) return -1;
    std::int64_t length = file.size();
    file.close();
    return length;
}

bool hasWholeRecords(const std::string& path, std::size_t recordSize) {
    std::int64_t length = fileByteLength(path);
    if (length < 0) return false;
    if (length % static_cast<std::int64_t>(recordSize) != 0) {
        platform::failIo(DamagedFileCode);
        return false;
    }
    return true;
}

bool readWholeFile(const std::string& path, std::size_t recordSize,
                   std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::int64_t length = fileByteLength(path);
    if (length < 0) return false;
    if (length % static_cast<std::int64_t>(recordSize) != 0 || length > MaxWholeFileBytes) {
        platform::failIo(DamagedFileCode);
        return false;
    }
    if (length == 0) return true;
    // The whole file as one record: one read instead of one per record.
    platform::RecordFile file(path);
    if (!file.open(static_cast<std::size_t>(length))) return false;
    bytes.resize(static_cast<std::size_t>(length));
    bool ok = file.read(bytes);
    file.close();
    if (!ok) bytes.clear();
    return ok;
}

std::string tempFileBeside(const std::string& target) {
    std::size_t slash = target.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    return dir + "temp.$$$";
}

bool replaceFileContents(const std::string& target, std::span<const std::uint8_t> bytes) {
    // The temporary file beside a name cut by a NUL would be renamed onto another file.
    if (platform::namesNoFile(target)) {
        platform::failIo(platform::io::PathNotFound);
        return false;
    }
    const std::string temp = tempFileBeside(target);
    auto giveUp = [&temp] {
        int code = platform::takeIoResult();
        platform::eraseFile(temp);
        platform::takeIoResult();
        platform::failIo(code);
        return false;
    };
    {
        platform::RecordFile file(temp);
        if (!file.rewrite(bytes.empty() ? 1 : bytes.size())) return giveUp();
        if (!bytes.empty() && !file.write(bytes)) return giveUp();
        if (!file.close()) return giveUp();
    }
    if (!syncPath(temp, false)) return giveUp();
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        platform::failIoFromErrno(errno, target);
        return giveUp();
    }
    // The new name must reach the disk too, or a crash could bring the old file back. The
    // content is already in place, so a failure of this last step is not reported.
    int earlier = platform::takeIoResult();
    syncPath(directoryOf(target), true);
    platform::takeIoResult();
    platform::failIo(earlier);
    return true;
}

}  // namespace vantrel
