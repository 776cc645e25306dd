// DateRange: the two date texts of the "Dates to Display" dialog, kept between commands so
// that the texts last typed are offered again.
#pragma once

#include <string>

namespace vantrel {

struct DateRange {
    std::string FromText;
    std::string ToText;
};

}  // namespace vantrel
