// A record file of one record type: the record size comes from the type, and reads and writes
// take the record struct (often one of the shared buffers of the program state).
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

    // Open keeping the content, at record 0.
    bool open() { return file_.open(Record::Size); }
    // Create or empty, at record 0.
    bool rewrite() { return file_.rewrite(Record::Size); }
    bool close() { return file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

    // Reads the record at the current position into `record` and advances; on failure
    // `record` keeps what it held.
    bool read(Record& record) {
        typename Record::Bytes bytes{};
        if (!file_.read(bytes)) return false;
        record = Record::decode(bytes);
        return true;
    }
    // Writes `record` at the current position and advances.
    bool write(const Record& record) { return file_.write(record.encode()); }

    bool seek(std::int64_t index) { return file_.seek(index); }
    std::int64_t position() const { return file_.position(); }
    std::int64_t size() { return file_.size(); }
    bool eof() { return file_.eof(); }

    bool erase() { return file_.erase(); }
    bool rename(const std::string& newName) { return file_.rename(newName); }

    platform::RecordFile& raw() { return file_; }

  private:
    platform::RecordFile file_;
};

}  // namespace vantrel
