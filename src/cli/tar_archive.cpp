// The ustar header: names and octal numbers at fixed offsets, the checksum over the header
// with its own field as blanks.
#include "cli/tar_archive.h"

#include <cstdio>
#include <cstring>

namespace vantrel::cli {
namespace {

constexpr std::size_t kBlock = 512;

void putText(char* header, std::size_t offset, std::size_t width, std::string_view text) {
    std::memcpy(header + offset, text.data(), std::min(width, text.size()));
}

// An octal number of `width - 1` digits and a NUL.
void putOctal(char* header, std::size_t offset, std::size_t width, std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*llo", static_cast<int>(width - 1),
                  static_cast<unsigned long long>(value));
    std::memcpy(header + offset, text, width - 1);
    header[offset + width - 1] = '\0';
}

}  // namespace

bool TarArchive::addHeader(std::string_view name, char type, std::size_t size,
                           std::int64_t modified, const char* mode) {
    if (name.empty() || name.size() > MaxName) return false;
    char header[kBlock] = {};
    putText(header, 0, 100, name);
    putText(header, 100, 8, mode);
    putOctal(header, 108, 8, 0);  // uid
    putOctal(header, 116, 8, 0);  // gid
    putOctal(header, 124, 12, size);
    putOctal(header, 136, 12, static_cast<std::uint64_t>(modified < 0 ? 0 : modified));
    std::memset(header + 148, ' ', 8);
    header[156] = type;
    putText(header, 257, 6, std::string_view("ustar\0", 6));
    putText(header, 263, 2, "00");
    unsigned sum = 0;
    for (unsigned char c : header) sum += c;
    char check[8];
    std::snprintf(check, sizeof check, "%06o", sum);
    std::memcpy(header + 148, check, 7);  // six digits, a NUL, and the blank that stays
    bytes_.append(header, kBlock);
    return true;
}

bool TarArchive::addFolder(std::string_view name, std::int64_t modified) {
    std::string folder(name);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return addHeader(folder, '5', 0, modified, "0000755");
}

bool TarArchive::addFile(std::string_view name, std::string_view content, std::int64_t modified) {
    if (!addHeader(name, '0', content.size(), modified, "0000644")) return false;
    bytes_.append(content);
    bytes_.append((kBlock - content.size() % kBlock) % kBlock, '\0');
    return true;
}

std::string TarArchive::finish() const {
    return bytes_ + std::string(2 * kBlock, '\0');
}

}  // namespace vantrel::cli
