// The history file through the safe replacement of the data files.
#include "reports/history_file.h"

#include <span>

#include "db/safe_replace.h"

namespace vantrel {

bool writeHistoryFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return replaceFileContents(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace vantrel
