// Directories and paths: the current directory, changing and making directories, whether a
// file exists, expanding a name to a full path, and listing names that match a wildcard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/io_result.h"
#include "platform/lookup.h"

namespace vantrel::platform {

inline constexpr char DirSeparator = '/';

// The current directory as a full path, without a separator at the end ("/" for the root).
std::string currentDirectory();
// Make `path` the current directory. The failure's code is 3 when it is missing.
[[nodiscard]] IoResult changeDirectory(const std::string& path);
// Creates one directory. The failure's code is 5 when it exists already.
[[nodiscard]] IoResult makeDirectory(const std::string& path);

// True when `path` names an existing file (not a directory).
bool fileExists(const std::string& path);
// The system's reason ("Permission denied") why `path` cannot be opened for reading, or nothing
// when it can. A FIFO is not waited for. Passes the file seam.
std::optional<std::string> whyUnreadable(const std::string& path);
// True when `path` names an existing directory.
bool directoryExists(const std::string& path);

// `path` as a full path: the current directory in front of a relative name, "." and ".."
// parts resolved, repeated separators merged, letter case kept. A path ending with a
// separator keeps it; "" gives the current directory with a separator at the end.
std::string expandPath(const std::string& path);

// `path` with a leading "~" (alone or before "/") replaced by the home folder ($HOME), as a
// shell would; any other path, or no home folder known, as it is.
std::string withHomeFolder(const std::string& path);

// True when the name matches a wildcard pattern: "*" any run of characters, "?" any one
// character, letters compared without regard to case. "*.*" matches every name, also one
// without an extension.
bool matchesWildcard(const std::string& name, const std::string& pattern);

struct DirEntry {
    std::string name;
    bool isDirectory = false;
    std::uint64_t size = 0;
};

// What a directory search lists.
enum class SearchKind { Files, Directories, Both };

// The entries of `directory` whose names match `pattern`, sorted by name; "." and ".." are
// left out. A directory that cannot be read gives an empty list (listFiles tells it).
std::vector<DirEntry> findFiles(const std::string& directory, const std::string& pattern,
                                SearchKind kind = SearchKind::Files);
// The same, telling a directory that cannot be read by the failed result.
Lookup<std::vector<DirEntry>> listFiles(const std::string& directory, const std::string& pattern,
                                        SearchKind kind = SearchKind::Files);

}  // namespace vantrel::platform
