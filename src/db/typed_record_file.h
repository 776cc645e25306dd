// A record file of one record type: the record size comes from the type, and reads and writes
// take the record struct (often one of the shared buffers of the program state). A data file
// is a plain file: a device or other special file under its name is refused as damaged (154)
// before anything is read from it or written to it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/record_file.h"

namespace vantrel {

template <typename Record>
class TypedRecordFile {
  public:
    void assign(std::string name) { file_.assign(std::move(name)); }
    const std::string& name() const { return file_.name(); }

    // Open keeping the content, at record 0 (for reading only where it cannot be written).
    [[nodiscard]] platform::IoResult open() { return plainFileOnly(file_.open(Record::Size)); }
    // Create or empty, at record 0.
    [[nodiscard]] platform::IoResult rewrite() {
        return plainFileOnly(file_.rewrite(Record::Size));
    }
    platform::IoResult close() { return file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

    // Reads the record at the current position into `record` and advances; on failure
    // `record` keeps what it held.
    [[nodiscard]] platform::IoResult read(Record& record) {
        typename Record::Bytes bytes{};
        platform::IoResult got = file_.read(bytes);
        if (got) record = Record::decode(bytes);
        return got;
    }
    // Writes `record` at the current position and advances.
    [[nodiscard]] platform::IoResult write(const Record& record) {
        return file_.write(record.encode());
    }

    // Pushes what was written to the disk.
    [[nodiscard]] platform::IoResult sync() { return file_.sync(); }

    [[nodiscard]] platform::IoResult seek(std::int64_t index) { return file_.seek(index); }
    std::int64_t position() const { return file_.position(); }
    std::int64_t size() { return file_.size(); }
    bool eof() { return file_.eof(); }

    [[nodiscard]] platform::IoResult erase() { return file_.erase(); }
    [[nodiscard]] platform::IoResult rename(const std::string& newName) {
        return file_.rename(newName);
    }

    platform::RecordFile& raw() { return file_; }

  private:
    platform::IoResult plainFileOnly(platform::IoResult opened) {
        if (!opened || file_.isRegular()) return opened;
        (void)file_.close();
        return platform::ioFailed(platform::io::DataCorrupted, file_.name());
    }

    platform::RecordFile file_;
};

}  // namespace vantrel
