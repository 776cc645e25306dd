// The picture file name taken from the first argument: ".PCX" added when it has no
// three-character extension, at most 79 characters.
#pragma once

#include <string>

namespace vantrel {

inline constexpr std::size_t kMaxPictureFileName = 79;

std::string PictureFileName(const std::string& argument);

// The name as the not-found message shows it: absolute, with "." and ".." resolved.
// Linux names are case-sensitive, so the name keeps its case.
std::string FullPictureFilePath(const std::string& name);

}  // namespace vantrel
