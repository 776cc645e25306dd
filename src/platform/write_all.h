// The whole of a run of bytes written to a descriptor at its offset: the loop every writer of
// a file needs, since a write may take part of what it is given or be cut by a signal.
#pragma once

#include <cstddef>

namespace vantrel::platform {

// 0 once every byte is written; else the errno of the failed write (ENOSPC for a write that
// took nothing).
int writeAll(int fd, const void* data, std::size_t size);

}  // namespace vantrel::platform
