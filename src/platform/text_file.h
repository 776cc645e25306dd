// A named text file read or written a line at a time; lines are at most 255 characters, written
// with CR LF. The file keeps its first failure: after it every read and write of a line does
// nothing, and the caller reads it at the end (failure(), or the answer of close()), so that a
// failed step is not followed by output that passes for whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io_result.h"

namespace vantrel::platform {

class TextFile {
  public:
    static constexpr std::size_t MaxLine = 255;

    TextFile() = default;
    explicit TextFile(std::string name) : name_(std::move(name)) {}
    ~TextFile();  // closes (and writes out) an open file
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Names the file; an open file is closed first.
    void assign(std::string name);
    const std::string& name() const { return name_; }

    // Opens the named file for reading from its start; the failure kept before is forgotten.
    [[nodiscard]] IoResult openRead();
    // Creates the named file, or empties it, for writing; the failure kept before is forgotten.
    [[nodiscard]] IoResult create();
    // Writes out what is buffered and closes. Answers the file's first failure since it was
    // opened (the failed open, read or write, else the close's own); a file that is not open
    // fails with 103.
    IoResult close();
    bool isOpen() const { return fd_ >= 0; }

    // The next line without its line end (LF, CR LF, or a CR alone as older Mac programs write
    // it). Characters after the 255th are skipped
    // up to the line end. Gives "" and does nothing after a failure.
    std::string readLine();
    // The same into `line`, whose room is used again (no allocation per line of a long file).
    void readLine(std::string& line);
    // Reading: a line running past `bytes` without its end is given up there, and what follows
    // is read as the next line (a file that is one endless line is still read in steps).
    void giveUpLinesLongerThan(std::size_t bytes) { longestLine_ = bytes; }
    // True when the last line read was given up so.
    bool lastLineGivenUp() const { return givenUp_; }
    // True at the end of the file, and always after a failure.
    bool eof();
    // Reading: the bytes of the file taken by the lines read so far.
    std::uint64_t bytesRead() const { return offset_ + next_; }

    // Writes the text followed by CR LF. Does nothing after a failure.
    void writeLine(std::string_view text);
    // Writes the text as it stands. Does nothing after a failure.
    void write(std::string_view text);
    // The first operation that failed since the file was opened or created (the open itself,
    // a read or write of a line; a success when none did), so that its reader tells a file read
    // to its end from one cut short by an error.
    IoResult failure() const {
        return failureCode_ == io::Ok ? IoResult{} : IoResult{failureCode_, name_};
    }

  private:
    enum class Mode { Closed, Reading, Writing };
    bool fill();  // reads more into the buffer; false at the end or on failure
    void flush();
    void fail(int code);      // keeps the file's first failure
    void forgetDescriptor();  // after close: no descriptor, nothing buffered
    void closeQuietly();

    std::string name_;
    std::size_t longestLine_ = static_cast<std::size_t>(-1);
    bool givenUp_ = false;
    int fd_ = -1;
    Mode mode_ = Mode::Closed;
    std::string buffer_;
    std::size_t next_ = 0;      // reading: next unread byte of buffer_
    bool atEnd_ = false;        // reading: the file has nothing more after buffer_
    std::uint64_t offset_ = 0;  // reading: where buffer_ starts in the file
    int failureCode_ = io::Ok;  // the first failure since the open
};

}  // namespace vantrel::platform
