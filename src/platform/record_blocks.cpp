// Block reads of record files on a read-only descriptor.
#include "platform/record_blocks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_seam.h"
#include "platform/io_result.h"

namespace vantrel::platform {

RecordBlockReader::RecordBlockReader(const std::string& path, std::size_t recordSize)
    : path_(path), recordSize_(recordSize == 0 ? 1 : recordSize) {
    // The opening of the file layer: it refuses a name no file can
    // have, a folder, a pipe or a socket, and passes the seam of file_seam.h.
    DescriptorStatus status;
    fd_ = openDescriptor(path, O_RDONLY, code_, status);
    if (fd_ < 0) return;
    if (status.regular) {
        const auto size = static_cast<std::int64_t>(recordSize_);
        records_ = status.length / size;
        partial_ = status.length % size != 0;
        return;
    }
    code_ = io::AccessDenied;  // a device, or a file whose status cannot be had
    ::close(fd_);
    fd_ = -1;
}

RecordBlockReader::~RecordBlockReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t RecordBlockReader::read(std::int64_t first, std::size_t count,
                                    std::vector<std::uint8_t>& out) {
    if (fd_ < 0 || first < 0 || first >= records_ || count == 0) return 0;
    const auto left = static_cast<std::size_t>(records_ - first);
    if (count > left) count = left;
    const std::size_t want = count * recordSize_;
    if (out.size() < want) out.resize(want);
    const off_t at = static_cast<off_t>(first) * static_cast<off_t>(recordSize_);
    if (fileOpFault(FileOp::Read, path_) != 0) {
        code_ = ioCodeForErrno(errno, path_);
        if (code_ == io::Ok) code_ = io::GeneralFailure;
        return 0;
    }
    std::size_t done = 0;
    while (done < want) {
        ssize_t n = ::pread(fd_, out.data() + done, want - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            code_ = ioCodeForErrno(errno);
            if (code_ == io::Ok) code_ = io::GeneralFailure;
            return 0;
        }
        if (n == 0) break;  // cut shorter since it was opened
        done += static_cast<std::size_t>(n);
    }
    return done / recordSize_;
}

}  // namespace vantrel::platform
