// The shared parts of the fuzz targets.
#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vantrel::fuzz {

std::uint8_t FuzzInput::byte() {
    return at_ < bytes_.size() ? bytes_[at_++] : 0;
}

std::uint16_t FuzzInput::word() {
    const std::uint16_t low = byte();
    return static_cast<std::uint16_t>(low | (byte() << 8));
}

std::string_view FuzzInput::bytes(std::size_t count) {
    const std::size_t from = std::min(at_, bytes_.size());
    const std::size_t n = std::min(count, bytes_.size() - from);
    at_ = from + n;
    return {reinterpret_cast<const char*>(bytes_.data() + from), n};
}

std::string_view FuzzInput::rest() {
    return bytes(bytes_.size());
}

void checkFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

namespace {

struct Scratch {
    Scratch() {
        // Memory-backed /dev/shm where there is one: the writers flush every file they replace,
        // which on a disk would make the wait for the disk the larger part of every run.
        std::filesystem::path base = "/dev/shm";
        if (::access(base.c_str(), W_OK) != 0) base = std::filesystem::temp_directory_path();
        std::string pattern = base / "vantrel-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("vantrel fuzz: cannot make a scratch folder");
            std::abort();
        }
        path = pattern + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace

const std::string& ScratchFolder() {
    static const Scratch scratch;
    return scratch.path;
}

std::string WriteScratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = ScratchFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "vantrel fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

void ClearScratchFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

std::string_view AsReadLine(std::string_view text) {
    text = text.substr(0, text.find_first_of("\r\n"));
    return text.substr(0, 255);
}

}  // namespace vantrel::fuzz
