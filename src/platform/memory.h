// The memory check that commands make before they take a large block.
#pragma once

#include <cstddef>

namespace vantrel::platform {

// The largest block of memory that can be had. Memory is not the scarce thing it was, so this
// answers a large figure (the machine's available memory, at least 64 MiB); it exists so that
// commands keep their shortage check.
std::size_t largestFreeBlock();

}  // namespace vantrel::platform
