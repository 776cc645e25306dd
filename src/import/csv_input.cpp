// ReadCsvInput and CsvFilesIn.
#include "import/csv_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vantrel {
namespace {

std::string lowerCase(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Reads `fd` to its end, at most MaxCsvInputBytes.
CsvInputText readAll(int fd) {
    CsvInputText in;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            in.error = std::strerror(errno);
            in.text.clear();
            return in;
        }
        if (in.text.size() + static_cast<std::size_t>(n) > MaxCsvInputBytes) {
            in.error = "larger than " + std::to_string(MaxCsvInputBytes >> 20) +
                       " MB, too large for a file of prices";
            in.text.clear();
            return in;
        }
        in.text.append(buffer, static_cast<std::size_t>(n));
    }
    return in;
}

}  // namespace

CsvInputText ReadCsvInput(const std::string& path) {
    if (path == "-") return readAll(STDIN_FILENO);
    // O_NONBLOCK: a FIFO under the name must not hang the open; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {{}, std::strerror(errno)};
    struct stat st {};
    CsvInputText in;
    if (::fstat(fd, &st) != 0) {
        in.error = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        in.error = "a folder, not a file";
    } else if (!S_ISREG(st.st_mode)) {
        in.error = "not a plain file (a device or a pipe)";
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        in = readAll(fd);
    }
    ::close(fd);
    return in;
}

std::vector<std::string> CsvFilesIn(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string lower = lowerCase(name);
        if (!lower.ends_with(".csv") && !lower.ends_with(".txt")) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace vantrel
