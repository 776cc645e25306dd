// The checks of a typed file name: is it a usable name, and is it a wildcard pattern.
#pragma once

#include <string>

namespace vantrel {

// True when text is not empty, holds no NUL, its directory exists and its name part holds none
// of the characters \ ] [ " | > < ' = , + ; (wildcards are allowed). The current directory is
// left as it was.
bool IsValidFileName(const std::string& text);
// True when text holds "*" or "?", or ends with a directory separator.
bool IsFilePattern(const std::string& text);

}  // namespace vantrel
