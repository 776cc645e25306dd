/*
 * Opens the folder itself and tries a non-blocking exclusive flock; a folder that cannot be opened
 * counts as not free.
 */
#include "support/writer_lock_probe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantrel::test {

bool lockIsFree(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace vantrel::test
