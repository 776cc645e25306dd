// Reading a file of fixed-size records in large blocks, read-only, with the error code as the
// answer; it touches nothing shared, so that several files can be read at once on several
// threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::platform {

class RecordBlockReader {
  public:
    // Opens the file for reading. code() tells whether that worked (0) and why not (the file
    // codes of io_result.h; 5 for a directory, pipe or socket under the name). The opening and
    // every read pass the seam of file_seam.h.
    RecordBlockReader(const std::string& path, std::size_t recordSize);
    ~RecordBlockReader();
    RecordBlockReader(const RecordBlockReader&) = delete;
    RecordBlockReader& operator=(const RecordBlockReader&) = delete;

    int code() const { return code_; }
    // The whole records the file held when it was opened; bytes beyond the last whole record
    // are not part of any record.
    std::int64_t records() const { return records_; }
    // True when the file's length was not a whole number of records.
    bool hasPartialRecord() const { return partial_; }

    // Reads records first .. first + count - 1 (as far as the file holds them) into the start
    // of `out`, which grows when it is too small and is never shrunk, so that one buffer
    // serves many reads. Answers the number of whole records read; 0 with code() set on a
    // read error.
    std::size_t read(std::int64_t first, std::size_t count, std::vector<std::uint8_t>& out);

  private:
    std::string path_;
    int fd_ = -1;
    int code_ = 0;
    std::size_t recordSize_;
    std::int64_t records_ = 0;
    bool partial_ = false;
};

}  // namespace vantrel::platform
