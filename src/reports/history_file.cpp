// The history file, replaced whole as every output file.
#include "reports/history_file.h"

#include <filesystem>
#include <span>
#include <system_error>

#include "db/database.h"
#include "db/safe_replace.h"
#include "db/writer_lock.h"
#include "platform/file_replace.h"

namespace vantrel {
namespace {

// True when `path` lies in the data folder, where its replacement is a change among the
// database's files (and its working copy beside them).
bool inDataFolder(ProgramState& state, const std::string& path) {
    std::error_code error;
    const std::string folder = platform::folderOf(path);
    return std::filesystem::equivalent(folder.empty() ? "." : folder,
                                       DataPath(state).empty() ? "." : DataPath(state), error);
}

}  // namespace

std::optional<platform::IoResult> writeHistoryFile(ProgramState& state, const std::string& path,
                                                   const std::vector<std::string>& lines) {
    WriterLock lock;
    if (inDataFolder(state, path) && !LockForChange(state, lock)) return std::nullopt;
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    // The program chose the name, not the user: a link there (to anywhere) is refused, never
    // written through or replaced.
    return platform::replaceOutputFile(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        platform::LinkAtTarget::Refuse);
}

}  // namespace vantrel
