// The DOS-style file error codes, their mapping from the operating system's errors and the result
// that every file operation answers. A failure travels only as that result: the caller that
// reports it reads its code (db/io_error.h: CheckIO(state, result)).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vantrel::platform {

// Codes of the file layer. 1 to 99 follow the DOS error numbers, 100 and above are the file
// layer's own conditions. Only the codes the layer produces are named here.
namespace io {
inline constexpr int Ok = 0;
inline constexpr int FileNotFound = 2;  // the file itself is missing
inline constexpr int PathNotFound = 3;  // a directory on the way is missing
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;  // permissions, a directory named as a file, target exists
inline constexpr int InvalidHandle = 6;
inline constexpr int NotSameDevice = 17;   // rename across file systems
inline constexpr int GeneralFailure = 31;  // any operating-system error the table does not know
inline constexpr int ReadPastEnd = 100;    // a record or more read than the file holds
inline constexpr int DiskFull = 101;
inline constexpr int FileNotOpen = 103;
inline constexpr int NotOpenForInput = 104;
inline constexpr int NotOpenForOutput = 105;
inline constexpr int RecordLengthMismatch = 144;
inline constexpr int SeekBeyondEnd = 145;
inline constexpr int DataCorrupted = 154;    // a data file that is not whole records, or no file
inline constexpr int WriteProtected = 150;   // read-only file system
inline constexpr int DriveNotReady = 152;    // the device is gone
inline constexpr int HardwareFailure = 162;  // input/output error of the device
}  // namespace io

// The one table from errno values to file codes:
//   ENOENT                 -> 2 (3 when the directory the name lies in is missing too)
//   ENOTDIR, ENAMETOOLONG, ELOOP -> 3
//   EMFILE, ENFILE         -> 4
//   EACCES, EPERM, EISDIR, EEXIST, ENOTEMPTY, EBUSY, ETXTBSY -> 5
//   EBADF                  -> 6
//   EXDEV                  -> 17
//   ENOSPC, EDQUOT, EFBIG  -> 101
//   EROFS                  -> 150
//   ENXIO, ENODEV          -> 152
//   EIO                    -> 162
//   anything else          -> 31 (shown as an unknown cause)
int ioCodeForErrno(int err);
// Same, told the name the operation was given, so that a missing directory on the way reads as
// 3 rather than 2.
int ioCodeForErrno(int err, const std::string& path);

// What a file operation did: its code (0 for success) and the name of the file it was given.
// It converts to true on success, so `if (file.open())` reads as before. The operations that
// answer it are [[nodiscard]], all but the closes that clean-up makes on every path.
struct IoResult {
    int code = io::Ok;
    std::string name;

    bool ok() const { return code == io::Ok; }
    operator bool() const { return ok(); }  // NOLINT: implicit on purpose, as the bool it was
};

// A success for `name`.
[[nodiscard]] IoResult ioSucceeded(std::string name);
// A failure with `code` for `name` (31 for a code 0: a failure never reads as success).
[[nodiscard]] IoResult ioFailed(int code, std::string name);
// A failure from errno (as mapped above; never 0) for `path`.
[[nodiscard]] IoResult ioFailedFromErrno(int err, std::string path);
// The code of a failure from errno for `path`: as mapped above, and never 0.
int failureCodeForErrno(int err, const std::string& path = {});
// True for a name that no file can have: an empty one, or one holding a NUL character. The
// system would read such a name only up to the NUL and so reach a different file; the file
// layer refuses it instead (as 2 when empty, 3 with a NUL).
bool namesNoFile(const std::string& path);
// Opens `path` with `flags` (mode 0644 when it is created) for the file classes. It never waits
// for the other end of a pipe, and passes the seam of file_seam.h. A failure, or a directory,
// pipe or socket where a file was meant (5), gives -1 with the code in `code`.
int openDescriptor(const std::string& path, int flags, int& code);
// What the opening learnt of the file it opened, so that a reader need not ask again.
struct DescriptorStatus {
    bool regular = false;     // a plain file
    std::int64_t length = 0;  // its length in bytes when opened
};
int openDescriptor(const std::string& path, int flags, int& code, DescriptorStatus& status);

}  // namespace vantrel::platform
