// A named file of fixed-size records, read and written whole at a current position. Every
// operation answers an IoResult (see io_result.h), which its caller reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/io_result.h"

namespace vantrel::platform {

// A failure before does not stop any of the operations.
class RecordFile {
  public:
    RecordFile() = default;
    explicit RecordFile(std::string name) : name_(std::move(name)) {}
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Names the file. An open file is closed first (a failure of that close is not told).
    void assign(std::string name);
    const std::string& name() const { return name_; }

    // Opens the named file keeping its content, at record 0: for reading and writing, or, when
    // the file may be read but not written (a read-only medium or file), for reading only;
    // every write and truncation of it then fails with the cause (150 or 5).
    // A missing file fails with 2 (3 when its directory is missing).
    [[nodiscard]] IoResult open(std::size_t recordSize);
    // Creates the named file, or empties it, and opens it at record 0.
    [[nodiscard]] IoResult rewrite(std::size_t recordSize);
    // Takes `fd`, an open read-write descriptor of the named file, as its own (its own closed
    // first), at record 0: for a file made by another step that the caller goes on with.
    void adopt(int fd, std::size_t recordSize);
    // Closes the file; a file that is not open fails with 103. Clean-up closes on every path,
    // so the result may be dropped.
    IoResult close();
    bool isOpen() const { return fd_ >= 0; }
    // True when it was opened for reading only.
    bool readOnly() const { return writeRefusal_ != io::Ok; }
    // True when the open file is a plain file (not a device).
    bool isRegular() const;
    std::size_t recordSize() const { return recordSize_; }

    // Reads one whole record at the current position into `record` (exactly one record long)
    // and advances. Fewer bytes than a record left fails with 100 and leaves `record` as it was.
    [[nodiscard]] IoResult read(std::span<std::uint8_t> record);
    // Reads `bytes.size()` bytes from byte `offset` (records in one piece, however many); fewer
    // left fails with 100. The current position does not move.
    [[nodiscard]] IoResult readBytes(std::int64_t offset, std::span<std::uint8_t> bytes);
    // Writes `length` bytes of this file from byte `offset` to the descriptor `fd` (the file
    // `target`, made by another step) at its own position, copied by the system from file to
    // file without passing through the program's memory where it can. Fewer left fails with
    // 100. The result is the failure of either side, named by its file.
    [[nodiscard]] IoResult copyBytesTo(int fd, const std::string& target, std::int64_t offset,
                                       std::int64_t length) const;
    // Writes one whole record at the current position and advances.
    [[nodiscard]] IoResult write(std::span<const std::uint8_t> record);
    // Writes one whole record at byte `length`, the end of the file as the caller knows it (a
    // writer under the writers' lock keeps it), without asking the system for it first; a write
    // that fails part way is taken back to `length`. The position is then behind the record.
    [[nodiscard]] IoResult appendAt(std::int64_t length, std::span<const std::uint8_t> record);
    // Moves to record `index` (0 .. size); further than the end fails with 145.
    [[nodiscard]] IoResult seek(std::int64_t index);
    // The current record number (0 when the file is not open).
    std::int64_t position() const { return position_; }
    // The number of whole records in the file (0 on failure).
    std::int64_t size();
    // The length of the file in bytes (-1 on failure).
    std::int64_t byteLength();
    // The same as a result, the length in `length` (-1 on failure).
    [[nodiscard]] IoResult byteLength(std::int64_t& length);
    // True when the current position is at or after the last whole record.
    bool eof();
    // Cuts the file to `bytes` bytes (a part record at its end taken back).
    [[nodiscard]] IoResult truncateBytes(std::int64_t bytes);
    // Pushes what was written to the disk.
    [[nodiscard]] IoResult sync();

    // Removes the named file (closing it first if open).
    [[nodiscard]] IoResult erase();
    // Gives the named file a new name, which it keeps from then on. An existing file of the new
    // name is not replaced: that fails with 5.
    [[nodiscard]] IoResult rename(const std::string& newName);

  private:
    IoResult requireOpen();
    IoResult openWith(int flags, std::size_t recordSize, bool readOnlyAllowed);

    std::string name_;
    int fd_ = -1;
    int writeRefusal_ = io::Ok;  // the cause a read-only opening gives to writes
    std::size_t recordSize_ = 1;
    std::int64_t position_ = 0;
};

// Renames a file without replacing an existing one (fails with 5 then).
[[nodiscard]] IoResult renameFile(const std::string& from, const std::string& to);
// Removes a file.
[[nodiscard]] IoResult eraseFile(const std::string& name);

}  // namespace vantrel::platform
