// A range of trading dates as typed: the first and the last date a command covers.
#pragma once

#include <string>

namespace vantrel {

struct DateRange {
    std::string FromText;
    std::string ToText;
};

}  // namespace vantrel
