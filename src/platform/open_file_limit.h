// How many files the program may hold open at once.
#pragma once

#include <cstddef>

namespace vantrel::platform {

// Raises the program's own limit of open files towards `wanted`, as far as the system lets it
// (its hard limit), and answers the limit now in force. For work that keeps a file open for each
// of many stocks; the limit is never lowered.
std::size_t raiseOpenFileLimit(std::size_t wanted);

}  // namespace vantrel::platform
