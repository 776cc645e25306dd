// The largest free block, from the machine's available memory.
#include "platform/memory.h"

#include <unistd.h>

#include <algorithm>

namespace vantrel::platform {

std::size_t largestFreeBlock() {
    constexpr std::size_t floor = std::size_t{64} << 20;
    long pages = ::sysconf(_SC_AVPHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return floor;
    return std::max(floor, static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize));
}

}  // namespace vantrel::platform
