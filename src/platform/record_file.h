// A named file of fixed-size records, read and written whole at a current position, with every
// failure left as the pending file error code (see io_result.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vantrel::platform {

// Every operation answers whether it succeeded; a failure also becomes the pending code.
// A pending code from earlier does not stop any of them.
class RecordFile {
  public:
    RecordFile() = default;
    explicit RecordFile(std::string name) : name_(std::move(name)) {}
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Names the file. An open file is closed first, without touching the pending code.
    void assign(std::string name);
    const std::string& name() const { return name_; }

    // Opens the named file for reading and writing, keeping its content, at record 0.
    // A missing file fails with 2 (3 when its directory is missing).
    bool open(std::size_t recordSize);
    // Creates the named file, or empties it, and opens it at record 0.
    bool rewrite(std::size_t recordSize);
    // Closes the file; a file that is not open fails with 103.
    bool close();
    bool isOpen() const { return fd_ >= 0; }
    std::size_t recordSize() const { return recordSize_; }

    // Reads one whole record at the current position into `record` (exactly one record long)
    // and advances. Fewer bytes than a record left fails with 100 and leaves `record` as it was.
    bool read(std::span<std::uint8_t> record);
    // Writes one whole record at the current position and advances.
    bool write(std::span<const std::uint8_t> record);
    // Moves to record `index` (0 .. size); further than the end fails with 145.
    bool seek(std::int64_t index);
    // The current record number (0 when the file is not open).
    std::int64_t position() const { return position_; }
    // The number of whole records in the file (0 on failure).
    std::int64_t size();
    // True when the current position is at or after the last whole record.
    bool eof();

    // Removes the named file (closing it first if open).
    bool erase();
    // Gives the named file a new name, which it keeps from then on. An existing file of the new
    // name is not replaced: that fails with 5.
    bool rename(const std::string& newName);

  private:
    bool requireOpen();
    bool openWith(int flags, std::size_t recordSize);

    std::string name_;
    int fd_ = -1;
    std::size_t recordSize_ = 1;
    std::int64_t position_ = 0;
};

// Renames a file without replacing an existing one (fails with 5 then). Sets the pending code.
bool renameFile(const std::string& from, const std::string& to);
// Removes a file. Sets the pending code on failure.
bool eraseFile(const std::string& name);

}  // namespace vantrel::platform
