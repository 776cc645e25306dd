// The pending file error code and the errno table.
#include "platform/io_result.h"

#include <sys/stat.h>

#include <cerrno>

namespace vantrel::platform {
namespace {

int pending = 0;

// The directory part of a name ("" for a bare name, "/" for a name in the root).
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

int ioCodeForErrno(int err) {
    switch (err) {
        case 0: return io::Ok;
        case ENOENT: return io::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return io::PathNotFound;
        case EMFILE:
        case ENFILE: return io::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EEXIST:
        case ENOTEMPTY:
        case EBUSY:
        case ETXTBSY: return io::AccessDenied;
        case EBADF: return io::InvalidHandle;
        case EXDEV: return io::NotSameDevice;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return io::DiskFull;
        case EROFS: return io::WriteProtected;
        case ENXIO:
        case ENODEV: return io::DriveNotReady;
        case EIO: return io::HardwareFailure;
        default: return io::GeneralFailure;
    }
}

int ioCodeForErrno(int err, const std::string& path) {
    int code = ioCodeForErrno(err);
    if (err == ENOENT) {
        std::string dir = directoryOf(path);
        struct stat st {};
        if (!dir.empty() && (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
            code = io::PathNotFound;
        }
    }
    return code;
}

void failIo(int code) {
    if (code != 0) pending = code;
}

int failIoFromErrno(int err, const std::string& path) {
    int code = ioCodeForErrno(err, path);
    if (code == io::Ok) code = io::GeneralFailure;  // a failure must never read as success
    failIo(code);
    return code;
}

int takeIoResult() {
    int code = pending;
    pending = 0;
    return code;
}

int pendingIoResult() { return pending; }

}  // namespace vantrel::platform
