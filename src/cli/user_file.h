// Files the user names on the command line (exports, backups): written whole through a working
// copy beside them, never through a link, device or FIFO in their place.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::cli {

// Makes `bytes` the content of `path`. An empty answer when done; otherwise why not, in one line
// (a name that holds a link, a device, a FIFO or a folder is refused before anything is
// written; a failed write leaves the old file, and no working copy).
std::string WriteUserFile(const std::string& path, std::string_view bytes);

}  // namespace vantrel::cli
