// The data path of a damaged startup.dat made usable before any data file is named from it.
#pragma once

#include <string>

namespace vantrel {

// A stored data path that cannot name the data folder is mended: it ends at its first zero
// byte (a length byte beyond the text leaves the field's zero padding in it), an empty path
// becomes the first start's default, the folder DATA in `startDir`, and a path without its
// final separator gets one. A sound path is returned as it is.
std::string RepairedDataPath(std::string path, const std::string& startDir);

}  // namespace vantrel
