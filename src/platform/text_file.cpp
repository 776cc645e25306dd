// Line-at-a-time text files on POSIX descriptors, buffered.
#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_seam.h"
#include "platform/io_result.h"
#include "platform/write_all.h"

namespace vantrel::platform {
namespace {
// Used both as the size of one read and as the fill level at which write() empties the buffer.
constexpr std::size_t kBufferSize = 16384;
}

TextFile::~TextFile() {
    closeQuietly();
}

void TextFile::closeQuietly() {
    if (fd_ < 0) return;
    if (mode_ == Mode::Writing && !buffer_.empty() && fileOpFault(FileOp::Write, name_) == 0) {
        // Out of the first-failure rule: what was accepted for writing still reaches the file
        // (a failure of this last write has no one left to tell).
        (void)writeAll(fd_, buffer_.data(), buffer_.size());
    }
    ::close(fd_);
    forgetDescriptor();
}

void TextFile::forgetDescriptor() {
    fd_ = -1;
    mode_ = Mode::Closed;
    buffer_.clear();
    next_ = 0;
    atEnd_ = false;
    offset_ = 0;
}

void TextFile::assign(std::string name) {
    closeQuietly();
    name_ = std::move(name);
}

IoResult TextFile::openRead() {
    closeQuietly();
    int code = io::Ok;
    int fd = openDescriptor(name_, O_RDONLY, code);
    failureCode_ = code;
    if (fd < 0) return ioFailed(code, name_);
    fd_ = fd;
    mode_ = Mode::Reading;
    return ioSucceeded(name_);
}

IoResult TextFile::create() {
    closeQuietly();
    int code = io::Ok;
    int fd = openDescriptor(name_, O_WRONLY | O_CREAT | O_TRUNC, code);
    failureCode_ = code;
    if (fd < 0) return ioFailed(code, name_);
    fd_ = fd;
    mode_ = Mode::Writing;
    return ioSucceeded(name_);
}

IoResult TextFile::close() {
    if (fd_ < 0) return ioFailed(io::FileNotOpen, name_);
    // What was taken for writing before a failure still reaches the file.
    if (mode_ == Mode::Writing) flush();
    int rc = ::close(fd_);
    int err = errno;
    forgetDescriptor();
    if (rc != 0 && err != EINTR) fail(failureCodeForErrno(err, name_));
    return failureCode_ == io::Ok ? ioSucceeded(name_) : failure();
}

bool TextFile::fill() {
    if (atEnd_) return false;
    offset_ += next_;
    buffer_.erase(0, next_);
    next_ = 0;
    std::size_t old = buffer_.size();
    buffer_.resize(old + kBufferSize);
    ssize_t n = -1;
    if (fileOpFault(FileOp::Read, name_) == 0) {
        do {
            n = ::read(fd_, buffer_.data() + old, kBufferSize);
        } while (n < 0 && errno == EINTR);
    }
    if (n < 0) {
        int err = errno;
        buffer_.resize(old);
        atEnd_ = true;
        fail(ioCodeForErrno(err, name_));
        return false;
    }
    buffer_.resize(old + static_cast<std::size_t>(n));
    if (n == 0) atEnd_ = true;
    return n > 0;
}

std::string TextFile::readLine() {
    std::string line;
    readLine(line);
    return line;
}

void TextFile::readLine(std::string& line) {
    line.clear();
    if (failureCode_ != io::Ok) return;
    if (fd_ < 0) {
        fail(io::FileNotOpen);
        return;
    }
    if (mode_ != Mode::Reading) {
        fail(io::NotOpenForInput);
        return;
    }
    givenUp_ = false;
    // The characters up to the line end, a buffer's run at a time.
    for (std::size_t length = 0;;) {
        if (length >= longestLine_) {
            givenUp_ = true;
            break;
        }
        if (next_ >= buffer_.size() && !fill()) break;
        const char* run = buffer_.data() + next_;
        const std::size_t count = std::min(buffer_.size() - next_, longestLine_ - length);
        const char* end =
            std::find_if(run, run + count, [](char c) { return c == '\n' || c == '\r'; });
        const auto taken = static_cast<std::size_t>(end - run);
        line.append(run, std::min(taken, MaxLine - std::min(MaxLine, line.size())));
        length += taken;
        next_ += taken;
        if (end == run + count) continue;
        if (buffer_[next_++] == '\r') {
            // CR LF is one line end; a CR alone is one too.
            if ((next_ < buffer_.size() || fill()) && buffer_[next_] == '\n') ++next_;
        }
        break;
    }
}

bool TextFile::eof() {
    if (failureCode_ != io::Ok) return true;
    if (fd_ < 0) {
        fail(io::FileNotOpen);
        return true;
    }
    if (mode_ != Mode::Reading) return true;
    if (next_ < buffer_.size()) return false;
    return !fill();
}

void TextFile::write(std::string_view text) {
    if (failureCode_ != io::Ok) return;
    if (fd_ < 0) {
        fail(io::FileNotOpen);
        return;
    }
    if (mode_ != Mode::Writing) {
        fail(io::NotOpenForOutput);
        return;
    }
    buffer_.append(text);
    if (buffer_.size() >= kBufferSize) flush();
}

void TextFile::writeLine(std::string_view text) {
    if (failureCode_ != io::Ok) return;
    write(text);
    write("\r\n");
}

void TextFile::fail(int code) {
    if (code == io::Ok) code = io::GeneralFailure;  // a failure must never read as success
    if (failureCode_ == io::Ok) failureCode_ = code;
}

void TextFile::flush() {
    if (!buffer_.empty() && fileOpFault(FileOp::Write, name_) != 0) {
        int err = errno;
        buffer_.clear();
        fail(ioCodeForErrno(err, name_));
        return;
    }
    if (const int err = writeAll(fd_, buffer_.data(), buffer_.size()); err != 0) {
        buffer_.clear();
        fail(ioCodeForErrno(err, name_));
        return;
    }
    buffer_.clear();
}

}  // namespace vantrel::platform
