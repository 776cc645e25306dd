/*
 * Loads a PCX file into a planar display and returns a status together with the picture's colours.
 * The header is read first and gives the colours and the line length; the rest then passes in
 * buffer-sized pieces through one decoder that draws to the display. File and buffer are released
 * by their owners on every return path.
 */
#include "splash/load_pcx_picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

#include "splash/pcx_decoder.h"

namespace vantrel {

namespace {

class InputFile {
  public:
    // O_NONBLOCK keeps the open from hanging on a pipe that has no writer; the check below then
    // turns the pipe away.
    explicit InputFile(const std::string& name)
        : fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        // A directory opens for reading here, but it is no picture file to open; nor is a
        // device or a pipe, which may never end (a picture linked to /dev/zero).
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd_);
            // -1 makes isOpen false and stops the destructor from closing the descriptor a second
            // time.
            fd_ = -1;
        }
    }
    ~InputFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would own the same descriptor, and both destructors would close it.
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Reads up to `size` bytes, fewer only at the end of the file; -1 on a read error.
    long read(std::uint8_t* into, std::size_t size) {
        // One read call may deliver less than asked, so the loop goes on until the buffer is full
        // or the file ends. LoadPcxPicture relies on this to recognise the end.
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd_, into + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return -1;
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        return static_cast<long>(got);
    }

  private:
    int fd_;
};

}  // namespace

PcxLoadResult LoadPcxPicture(const std::string& fileName, gfx::PlanarDisplay& display,
                             const PcxLoadOptions& options) {
    PcxLoadResult result;
    InputFile file(fileName);
    if (!file.isOpen()) {
        result.status = PcxLoadStatus::NotOpened;
        return result;
    }

    // The header is read into this same buffer, so a smaller requested size is raised to the
    // header's.
    const std::size_t bufferSize =
        options.bufferSize < kPcxHeaderSize ? kPcxHeaderSize : options.bufferSize;
    std::unique_ptr<std::uint8_t[]> buffer;
    // A size beyond heapAvailable is not even tried; the buffer stays null and gives OutOfMemory,
    // just as a failed allocation does.
    if (bufferSize <= options.heapAvailable)
        buffer.reset(new (std::nothrow) std::uint8_t[bufferSize]);
    if (!buffer) {
        result.status = PcxLoadStatus::OutOfMemory;
        return result;
    }

    // A file shorter than a header counts as a read error too, with nothing drawn yet.
    if (file.read(buffer.get(), kPcxHeaderSize) != static_cast<long>(kPcxHeaderSize)) {
        result.status = PcxLoadStatus::ReadError;
        return result;
    }
    // Decoded before the loop, whose first read overwrites the buffer.
    const PcxHeader header = PcxHeader::decode(buffer.get());
    result.dac = MakePictureDac(header);
    result.palette = MakePicturePalette();

    // Created once outside the loop, so the decoder's state carries over from one piece to the
    // next.
    PcxDecoder decoder(display, header.bytesPerLine);
    for (;;) {
        const long got = file.read(buffer.get(), bufferSize);
        if (got < 0) {
            // All four planes are enabled again on this exit as on the normal one. Pieces decoded
            // earlier stay on the display, and the result already holds the colours.
            display.setMapMask(0x0F);
            result.status = PcxLoadStatus::ReadError;
            return result;
        }
        decoder.decode(buffer.get(), static_cast<std::size_t>(got));
        // A short piece is the last. With a 1000-byte buffer, 2500 bytes of data come as 1000,
        // 1000 and 500; exactly 2000 need a third read that returns 0.
        if (static_cast<std::size_t>(got) < bufferSize) break;
    }
    display.setMapMask(0x0F);
    result.status = PcxLoadStatus::Loaded;
    return result;
}

}  // namespace vantrel
