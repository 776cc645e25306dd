// The errno table and the results of the file layer.
#include "platform/io_result.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_seam.h"

namespace vantrel::platform {
namespace {

struct ErrnoCode {
    int err;
    int code;
};

// The table of io_result.h, line for line.
constexpr ErrnoCode kErrnoTable[] = {
    {ENOENT, io::FileNotFound},  {ENOTDIR, io::PathNotFound},    {ENAMETOOLONG, io::PathNotFound},
    {ELOOP, io::PathNotFound},   {EMFILE, io::TooManyOpenFiles}, {ENFILE, io::TooManyOpenFiles},
    {EACCES, io::AccessDenied},  {EPERM, io::AccessDenied},      {EISDIR, io::AccessDenied},
    {EEXIST, io::AccessDenied},  {ENOTEMPTY, io::AccessDenied},  {EBUSY, io::AccessDenied},
    {ETXTBSY, io::AccessDenied}, {EBADF, io::InvalidHandle},     {EXDEV, io::NotSameDevice},
    {ENOSPC, io::DiskFull},      {EDQUOT, io::DiskFull},         {EFBIG, io::DiskFull},
    {EROFS, io::WriteProtected}, {ENXIO, io::DriveNotReady},     {ENODEV, io::DriveNotReady},
    {EIO, io::HardwareFailure},
};

// The directory part of a name ("" for a bare name, "/" for a name in the root).
std::string directoryOf(const std::string& path) {
    // "data/a.dat" gives "data", "/a.dat" gives "/" and "a.dat" gives "".
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

int ioCodeForErrno(int err) {
    if (err == 0) return io::Ok;
    for (const auto& entry : kErrnoTable) {
        if (entry.err == err) return entry.code;
    }
    return io::GeneralFailure;
}

int ioCodeForErrno(int err, const std::string& path) {
    int code = ioCodeForErrno(err);
    // ENOENT does not say which part is missing, so the folder is looked at: for "data/a.dat" the
    // code stays 2 when "data" is a directory and becomes 3 when it is not. A bare name stays 2.
    // The stat may change errno, so a caller that still needs the value must keep its own copy.
    if (err == ENOENT) {
        std::string dir = directoryOf(path);
        struct stat st {};
        if (!dir.empty() && (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
            code = io::PathNotFound;
        }
    }
    return code;
}

IoResult ioSucceeded(std::string name) {
    return IoResult{io::Ok, std::move(name)};
}

IoResult ioFailed(int code, std::string name) {
    if (code == io::Ok) code = io::GeneralFailure;
    return IoResult{code, std::move(name)};
}

IoResult ioFailedFromErrno(int err, std::string path) {
    int code = failureCodeForErrno(err, path);
    return IoResult{code, std::move(path)};
}

int failureCodeForErrno(int err, const std::string& path) {
    int code = ioCodeForErrno(err, path);
    if (code == io::Ok) code = io::GeneralFailure;  // a failure must never read as success
    return code;
}

bool namesNoFile(const std::string& path) {
    return path.empty() || path.find('\0') != std::string::npos;
}

int openDescriptor(const std::string& path, int flags, int& code) {
    DescriptorStatus status;
    return openDescriptor(path, flags, code, status);
}

int openDescriptor(const std::string& path, int flags, int& code, DescriptorStatus& status) {
    status = DescriptorStatus{};
    code = io::Ok;
    if (namesNoFile(path)) {
        code = path.empty() ? io::FileNotFound : io::PathNotFound;
        return -1;
    }
    // Opened without waiting, so that a pipe under the name cannot hold the program up until
    // something writes to it; a data file is never a directory, a pipe or a socket.
    const bool writing = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
    int fd = fileOpFault(writing ? FileOp::OpenForWriting : FileOp::Open, path) != 0
                 ? -1
                 : ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        code = failureCodeForErrno(errno, path);
        return -1;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (known && (S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) {
        ::close(fd);
        code = io::AccessDenied;
        return -1;
    }
    if (known && S_ISREG(st.st_mode)) {
        // A plain file's reads and writes never wait, with or without the flag: the two calls
        // that take it off are spared on the files that nearly every opening is for.
        status.regular = true;
        status.length = static_cast<std::int64_t>(st.st_size);
        return fd;
    }
    int flagsNow = ::fcntl(fd, F_GETFL);
    if (flagsNow >= 0) ::fcntl(fd, F_SETFL, flagsNow & ~O_NONBLOCK);
    return fd;
}

}  // namespace vantrel::platform
