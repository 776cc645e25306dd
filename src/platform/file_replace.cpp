// Whole-file replacement on POSIX calls, every step through the file seam.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_seam.h"
#include "platform/record_file.h"
#include "platform/write_all.h"

namespace vantrel::platform {
namespace {

// Provides the steps for exchanging a file's content as a whole. writeNewFile puts the bytes into
// a fresh file and syncs it; replaceFile then renames that file over the target and syncs the
// folder. replaceFile does not sync the content itself, so that must have happened before, and
// both names must lie on one file system for the rename to work. followLinks finds the file behind
// a link, since renaming onto the link would replace the link itself.
constexpr int kMaxLinkHops = 40;  // as the system's own limit

IoResult syncFolder(const std::string& folder) {
    // folderOf gives an empty text for a bare file name, which means the current directory here.
    std::string dir = folder.empty() ? "." : folder;
    int fd = fileOpFault(FileOp::Open, dir) != 0
                 ? -1
                 : ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ioFailedFromErrno(errno, dir);
    int rc = fileOpFault(FileOp::Sync, dir) != 0 ? -1 : ::fsync(fd);
    // errno is saved before close, which may overwrite it.
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a directory; the rename itself is still atomic there.
    if (rc != 0 && err != EINVAL && err != EBADF) return ioFailedFromErrno(err, dir);
    return ioSucceeded(dir);
}

}  // namespace

IoResult syncToDisk(const std::string& path, bool folder) {
    if (folder) return syncFolder(path);
    int fd = fileOpFault(FileOp::Open, path) != 0 ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ioFailedFromErrno(errno, path);
    int rc = fileOpFault(FileOp::Sync, path) != 0 ? -1 : ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0) return ioFailedFromErrno(err, path);
    return ioSucceeded(path);
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    // The slash stays on, so a name can be appended directly: "/a/b.dat" gives "/a/", and "b.dat"
    // gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

// writeNewFile's steps; the descriptor is handed to `keep` when one is given, else closed.
IoResult writeNewFileKeeping(const std::string& path, std::span<const NewFilePart> parts,
                             RecordFile* keep, std::size_t recordSize) {
    if (namesNoFile(path)) {
        return ioFailed(path.empty() ? io::FileNotFound : io::PathNotFound, path);
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        // Left by an interrupted rewrite, or put there: never written through.
        if (IoResult gone = eraseFile(path); !gone) return gone;
    }
    int fd = fileOpFault(FileOp::OpenForWriting, path) != 0
                 ? -1
                 : ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return ioFailedFromErrno(errno, path);
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(path.c_str());
        return ioFailedFromErrno(err, path);
    };
    for (const NewFilePart& part : parts) {
        if (part.from != nullptr) {
            if (IoResult copied = part.from->copyBytesTo(fd, path, part.offset, part.length);
                !copied) {
                ::close(fd);
                ::unlink(path.c_str());
                return copied;
            }
            continue;
        }
        const std::span<const std::uint8_t> bytes = part.bytes;
        if (!bytes.empty() && fileOpFault(FileOp::Write, path) != 0) return fail(errno);
        if (const int err = writeAll(fd, bytes.data(), bytes.size()); err != 0) return fail(err);
    }
    if (fileOpFault(FileOp::Sync, path) != 0 || ::fsync(fd) != 0) return fail(errno);
    if (keep != nullptr) {
        keep->adopt(fd, recordSize);
        return ioSucceeded(path);
    }
    if (::close(fd) != 0 && errno != EINTR) {
        int err = errno;
        ::unlink(path.c_str());
        return ioFailedFromErrno(err, path);
    }
    return ioSucceeded(path);
}

}  // namespace

IoResult writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const NewFilePart whole{bytes};
    return writeNewFileKeeping(path, std::span(&whole, 1), nullptr, 1);
}

IoResult writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                      RecordFile& file, std::size_t recordSize) {
    const NewFilePart whole{bytes};
    return writeNewFileKeeping(path, std::span(&whole, 1), &file, recordSize);
}

IoResult writeNewFile(const std::string& path, std::span<const NewFilePart> parts, RecordFile& file,
                      std::size_t recordSize) {
    return writeNewFileKeeping(path, parts, &file, recordSize);
}

IoResult renameOver(const std::string& from, const std::string& to) {
    if (namesNoFile(from) || namesNoFile(to)) {
        return ioFailed(from.empty() || to.empty() ? io::FileNotFound : io::PathNotFound, to);
    }
    if (fileOpFault(FileOp::Rename, to) != 0 || ::rename(from.c_str(), to.c_str()) != 0) {
        return ioFailedFromErrno(errno, to);
    }
    return ioSucceeded(to);
}

IoResult replaceFile(const std::string& from, const std::string& to) {
    if (IoResult renamed = renameOver(from, to); !renamed) return renamed;
    // The new name must reach the disk too, or a crash could bring the old file back. The
    // content is already in place, so a failure of this last step is not reported.
    (void)syncFolder(folderOf(to));
    return ioSucceeded(to);
}

IoResult replaceOutputFile(const std::string& path, std::span<const std::uint8_t> bytes,
                           LinkAtTarget links) {
    if (namesNoFile(path))
        return ioFailed(path.empty() ? io::FileNotFound : io::PathNotFound, path);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        const bool plain =
            S_ISREG(st.st_mode) || (S_ISLNK(st.st_mode) && links == LinkAtTarget::Replace);
        // A device would be replaced by a file (or written to), a folder cannot be: both are
        // refused, as is a link the user did not name.
        if (!plain) return ioFailed(io::AccessDenied, path);
    }
    const std::string temporary = path + ".$$$";
    if (IoResult written = writeNewFile(temporary, bytes); !written) return written;
    if (IoResult replaced = replaceFile(temporary, path); !replaced) {
        (void)eraseFile(temporary);  // the clean-up after the failure that is told
        return replaced;
    }
    return ioSucceeded(path);
}

std::string followLinks(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        // The walk ends at the first name that is not a link, including one that does not exist
        // yet.
        if (namesNoFile(at) || ::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char target[PATH_MAX];
        ssize_t n = ::readlink(at.c_str(), target, sizeof target - 1);
        if (n <= 0) return at;
        // readlink adds no terminating zero, so the length comes from n.
        std::string next(target, static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: "/d/a" pointing to "b" leads to
        // "/d/b".
        at = next.front() == '/' ? next : folderOf(at) + next;
    }
    // After 40 links, as in a loop, the path is returned as it was given.
    return path;
}

FileKind fileKind(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link is classed by its target; any failure of stat answers Missing.
    if (namesNoFile(path) || ::stat(path.c_str(), &st) != 0) return FileKind::Missing;
    if (S_ISREG(st.st_mode)) return FileKind::Regular;
    if (S_ISDIR(st.st_mode)) return FileKind::Directory;
    return FileKind::Other;
}

}  // namespace vantrel::platform
