// The ticker safety rule.
#include "db/ticker_rules.h"

namespace vantrel {

bool IsSafeTicker(std::string_view ticker) {
    if (!ticker.empty() && ticker.front() == '.') return false;
    for (char c : ticker) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

}  // namespace vantrel
