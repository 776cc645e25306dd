/*
 * Moves whole files to and from strings in binary mode through stream buffers, with no error
 * reported when a file cannot be opened.
 */
#include "support/file_bytes.h"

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

}  // namespace vantrel::test
