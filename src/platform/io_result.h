// The DOS-style file error codes, their mapping from the operating system's errors, and the
// process-wide pending error code that every file operation leaves behind.
#pragma once

#include <cstdint>
#include <string>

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

// The pending code. A failing operation replaces it; a successful one leaves it alone.
void failIo(int code);
// Sets the pending code from errno (as mapped above) and returns it.
int failIoFromErrno(int err, const std::string& path = {});
// True for a name that no file can have: an empty one, or one holding a NUL character. The
// system would read such a name only up to the NUL and so reach a different file; the file
// layer refuses it instead (as 2 when empty, 3 with a NUL).
bool namesNoFile(const std::string& path);
// Opens `path` with `flags` (mode 0644 when it is created) for the file classes: a failure, or
// a directory, pipe or socket where a file was meant (5), becomes the pending code and gives -1.
// It never waits for the other end of a pipe.
int openForIo(const std::string& path, int flags);
// Returns the pending code and clears it.
int takeIoResult();
// The pending code, left in place.
int pendingIoResult();

}  // namespace vantrel::platform
