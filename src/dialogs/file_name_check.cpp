// The checks of a typed file name: is it a usable name, and is it a wildcard pattern.
#include "dialogs/file_name_check.h"

#include <string_view>

#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {

namespace {
// Characters a file name may not hold (the wildcards and the colon are allowed).
constexpr std::string_view kForbidden = "\\][\"|><'=,+;";
}  // namespace

bool IsValidFileName(const std::string& text) {
    // An empty name, or one holding a NUL (which the system would take as its end), is none.
    if (platform::namesNoFile(text)) return false;
    // The full path, letter case kept; only the directory's existence is asked, so the
    // current directory is never changed.
    const std::string full = platform::expandPath(text);
    const std::size_t slash = full.rfind(platform::DirSeparator);
    std::string dir = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
    if (dir.size() > 1) dir.pop_back();  // keep "/" for the root
    if (dir.empty() || !platform::directoryExists(dir)) return false;
    return name.find_first_of(kForbidden) == std::string::npos;
}

bool IsFilePattern(const std::string& text) {
    if (text.empty()) return false;
    return text.find_first_of("*?") != std::string::npos || text.back() == platform::DirSeparator;
}

}  // namespace vantrel
