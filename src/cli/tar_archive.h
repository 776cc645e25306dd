// A tar archive (POSIX ustar) built in memory from named files and folders, as `tar xf` reads
// it back: a 512-byte header per entry, the content in 512-byte blocks, two empty blocks at
// the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::cli {

class TarArchive {
  public:
    // The longest name a header holds without its prefix field.
    static constexpr std::size_t MaxName = 100;

    // A folder entry ("DATA/"), mode 0755. False for a name too long.
    bool addFolder(std::string_view name, std::int64_t modified);
    // A plain file entry, mode 0644. False for a name too long.
    bool addFile(std::string_view name, std::string_view content, std::int64_t modified);
    // The archive with its end blocks.
    std::string finish() const;

  private:
    bool addHeader(std::string_view name, char type, std::size_t size, std::int64_t modified,
                   const char* mode);
    std::string bytes_;
};

}  // namespace vantrel::cli
