#include "support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantrel::test {

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string workingCopiesIn(const std::string& folder) {
    std::string names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.ends_with(".$$$")) names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

}  // namespace vantrel::test
