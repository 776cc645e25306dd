// Finding the program's own files.
#include "platform/program_files.h"

#include <filesystem>
#include <system_error>

namespace vantrel::platform {
namespace {

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string programDirectory() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return {};
    std::string dir = self.parent_path().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string findHelpFile(const std::string& name, const std::string& programDirectory) {
    if (name.empty()) return {};
    if (isFile(name)) {
        std::error_code ec;
        std::filesystem::path full = std::filesystem::absolute(name, ec);
        return ec ? name : full.string();
    }
    const std::string& dir = programDirectory;
    if (dir.empty()) return {};
    const std::string base = dir == "/" ? std::string() : dir;
    const std::string there = base + "/" + name;
    if (isFile(there)) return there;
    std::error_code ec;
    std::filesystem::path installed =
        std::filesystem::weakly_canonical(base + "/" + kInstalledHelpFolder + "/" + name, ec);
    if (!ec && isFile(installed.string())) return installed.string();
    return {};
}

}  // namespace vantrel::platform
