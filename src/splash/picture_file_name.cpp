#include "splash/picture_file_name.h"

#include "platform/directory.h"

namespace vantrel {

std::string PictureFileName(const std::string& argument) {
    // The character at (length - 3), counted from 1, is the dot of a three-character extension.
    const bool hasExtension = argument.size() >= 4 && argument[argument.size() - 4] == '.';
    std::string name = hasExtension ? argument : argument + ".PCX";
    if (name.size() > kMaxPictureFileName) name.resize(kMaxPictureFileName);
    return name;
}

std::string FullPictureFilePath(const std::string& name) {
    // Resolved by the text of the path as it was typed, not through symbolic links.
    return platform::expandPath(name);
}

}  // namespace vantrel
