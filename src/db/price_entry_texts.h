// The texts of the "Add New Stock Prices" dialog, kept for the whole run so that it offers the
// high, low and close last entered or rejected.
#pragma once

#include <string>

namespace vantrel {

struct PriceEntryTexts {
    std::string HighText;    // at most 8 characters
    std::string LowText;     // 8
    std::string CloseText;   // 8
    std::string VolumeText;  // 10
};

}  // namespace vantrel
