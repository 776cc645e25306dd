// Whole-file reading and safe rewriting of the data files, each answering what it did (the
// IoResult of its failing step, which the caller reads): new content is written to a
// working copy beside the file ("stock.idx.$$$" for stock.idx), flushed to the disk and renamed
// over the old file, so that an interruption at any moment leaves either the old file or the new
// one whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_replace.h"
#include "platform/io_result.h"

namespace vantrel {
namespace platform {
class RecordFile;
}

// The code left for a data file whose length is not a whole number of records
// ("Data On Disk Is Corrupted").
inline constexpr int DamagedFileCode = 154;

// The length of a file in bytes; -1 when it cannot be opened.
std::int64_t fileByteLength(const std::string& path);
// The same as a result: the length in `length` (-1 on failure).
[[nodiscard]] platform::IoResult fileByteLength(const std::string& path, std::int64_t& length);

// Takes back a record cut short at the end of a data file (a write a crash interrupted), so
// that every whole record before it stays and the file is whole records again. True when the
// file is whole records afterwards or does not exist; false (the failure's result) when it is
// no plain file (154) or cannot be cut (the cause).
[[nodiscard]] platform::IoResult RepairCutRecord(const std::string& path, std::size_t recordSize);

// True when the file holds whole records of `recordSize` bytes, once a record cut short at its
// end has been taken back (RepairCutRecord); otherwise false with its cause (the open's code
// when it cannot be opened).
[[nodiscard]] platform::IoResult hasWholeRecords(const std::string& path, std::size_t recordSize);

// The most a data file read whole may hold: far beyond any file the program writes (a full
// stock.idx is 57 000 bytes, a price file of 32 000 days 1.25 MB), so that a damaged length
// or another file in a data file's place is refused rather than read into memory.
inline constexpr std::int64_t MaxWholeFileBytes = std::int64_t{64} * 1024 * 1024;

// Reads every record of the file as one block into `bytes`. False (the failure's result,
// `bytes` emptied) when the file cannot be read, its length is not whole records or it is longer
// than MaxWholeFileBytes (154 for both). Writers take a cut record back first (RepairCutRecord).
[[nodiscard]] platform::IoResult readWholeFile(const std::string& path, std::size_t recordSize,
                                               std::vector<std::uint8_t>& bytes);

// readWholeFile for a writer under the writers' lock: a record cut short at the end is taken
// back first (RepairCutRecord).
[[nodiscard]] platform::IoResult readRepairedFile(const std::string& path, std::size_t recordSize,
                                                  std::vector<std::uint8_t>& bytes);
// readWholeFile for a reader, which never writes: a record cut short at the end (a crash, or
// another program's append in progress) is left out rather than refused, so that every reader
// sees the records the next writer's repair keeps.
[[nodiscard]] platform::IoResult readWholeRecords(const std::string& path, std::size_t recordSize,
                                                  std::vector<std::uint8_t>& bytes);

// True when `path` names a plain file or nothing; a device or other special file (154) or a
// directory (access denied) under the name is refused, the result telling which.
[[nodiscard]] platform::IoResult mayBeRecordFile(const std::string& path);

// What ends the name of a working copy: the target's own name followed by it. Each target has a
// working copy of its own, so two replacements of different files never share one.
inline constexpr std::string_view WorkingCopySuffix = ".$$$";

// The temporary file used for rewriting `target`: its name followed by ".$$$", in the same
// directory. It is created new (O_EXCL|O_NOFOLLOW), never opened through an existing name.
std::string tempFileBeside(const std::string& target);

// True when a file name (without its folder) is that of a working copy: "X.$$$", or the
// "temp.$$$" that earlier versions shared between all files.
bool isWorkingCopyName(std::string_view name);

// Makes `bytes` the content of `target` through the temporary file beside it (written, flushed,
// renamed over `target`). On failure `target` is as it was and the temporary file is removed;
// the failed step's result is the answer.
[[nodiscard]] platform::IoResult replaceFileContents(const std::string& target,
                                                     std::span<const std::uint8_t> bytes);

// replaceFileContents for one of many files replaced together: the rename's folder is not flushed
// but added to `foldersToFlush`, for the caller to flush each once (syncToDisk(folder, true))
// before it reports the work done.
[[nodiscard]] platform::IoResult replaceFileContents(const std::string& target,
                                                     std::span<const std::uint8_t> bytes,
                                                     std::set<std::string>& foldersToFlush);

// replaceFileContents that leaves `file` (keeping its name) open on the new content, read-write
// at record 0, as if it had been opened again after the rename, without opening it again. On
// failure `file` is closed.
[[nodiscard]] platform::IoResult replaceFileContents(const std::string& target,
                                                     std::span<const std::uint8_t> bytes,
                                                     platform::RecordFile& file,
                                                     std::size_t recordSize);

// The same with the new content made of parts (platform/file_replace.h): bytes, and ranges of
// an open file (`file` itself, the old content, among them) that the system copies.
[[nodiscard]] platform::IoResult replaceFileContents(const std::string& target,
                                                     std::span<const platform::NewFilePart> parts,
                                                     platform::RecordFile& file,
                                                     std::size_t recordSize);

// Pushes a file's written data, or a directory's entries, to the disk. False (the failure's
// result) when the file cannot be opened or synced.
[[nodiscard]] platform::IoResult syncToDisk(const std::string& path, bool directory = false);

}  // namespace vantrel
