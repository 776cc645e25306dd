// Appending on POSIX calls: O_APPEND puts the one write at the end even when another program
// appends too, and O_NOFOLLOW refuses a link put in the file's place.
#include "platform/file_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_seam.h"
#include "platform/write_all.h"

namespace vantrel::platform {

IoResult appendToFile(const std::string& path, std::string_view text) {
    if (namesNoFile(path)) return ioFailed(io::PathNotFound, path);
    int fd =
        fileOpFault(FileOp::OpenForWriting, path) != 0
            ? -1
            : ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return ioFailedFromErrno(errno == ELOOP ? EACCES : errno, path);
    struct stat st {};
    // A write cut short is taken back, so that the file never ends in half a piece.
    auto fail = [&](int err) {
        // When the cut fails too, the write's own error is still the one reported.
        if (S_ISREG(st.st_mode) && ::ftruncate(fd, st.st_size) != 0 && err == 0) err = errno;
        ::close(fd);
        return ioFailedFromErrno(err, path);
    };
    if (::fstat(fd, &st) != 0) return fail(errno);
    if (!S_ISREG(st.st_mode)) return fail(EACCES);
    if (!text.empty() && fileOpFault(FileOp::Write, path) != 0) return fail(errno);
    if (const int err = writeAll(fd, text.data(), text.size()); err != 0) return fail(err);
    if (fileOpFault(FileOp::Sync, path) != 0 || ::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0 && errno != EINTR) return ioFailedFromErrno(errno, path);
    return ioSucceeded(path);
}

}  // namespace vantrel::platform
