// Appending one whole piece of text to the end of a file (a journal line), through the file seam.
#pragma once

#include <string>
#include <string_view>

#include "platform/io_result.h"

namespace vantrel::platform {

// Appends `text` to `path` in one write and pushes it to the disk, creating the file when it is
// missing. A link, a device or a folder under the name is refused (access denied), so a journal
// is never written through a name that leads elsewhere.
[[nodiscard]] IoResult appendToFile(const std::string& path, std::string_view text);

}  // namespace vantrel::platform
