#include "dialogs/file_name_check.h"

namespace vantrel {

bool IsValidFileName(const std::string& text) { return !text.empty(); }

bool IsFilePattern(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos || (!text.empty() && text.back() == '/');
}

}  // namespace vantrel
