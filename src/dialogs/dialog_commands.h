// Command numbers of the file-name line and the file dialog, all sent as broadcasts.
#pragma once

#include <cstdint>

namespace vantrel {

constexpr std::uint16_t cmDirectoryChosen = 1002;  // a directory line was chosen (its text)
constexpr std::uint16_t cmNewFileList = 1003;      // replace the list (the new list)
constexpr std::uint16_t cmPatternEntered = 1004;   // a pattern or directory path was typed
constexpr std::uint16_t cmFileChosen = 1005;       // a file name was typed or chosen (its text)

}  // namespace vantrel
