// WriteUserFile on the platform's steps of a whole-file replacement.
#include "cli/user_file.h"

#include <sys/stat.h>

#include <span>

#include "db/io_error.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel::cli {

std::string WriteUserFile(const std::string& path, std::string_view bytes) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return path + " is not a plain file (a link, device, FIFO or folder): nothing written";
    }
    const std::string part = path + ".part";
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    // A failure is told by this command's own message.
    if (platform::IoResult written = platform::writeNewFile(part, data); !written) {
        return path + " cannot be written (" + IOErrorText(written.code) + ")";
    }
    if (platform::IoResult renamed = platform::replaceFile(part, path); !renamed) {
        (void)platform::eraseFile(part);  // clean-up: the rename's failure is the one told
        return path + " cannot be written (" + IOErrorText(renamed.code) + ")";
    }
    return {};
}

}  // namespace vantrel::cli
