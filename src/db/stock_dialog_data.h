// The data of the "Add new stock" dialog: kept for the whole run so that a rejected entry is
// offered again for correction.
#pragma once

#include <string>

namespace vantrel {

// The name (at most 30 characters) and the ticker (at most 6).
struct StockDialogData {
    std::string Name;
    std::string Ticker;
};

}  // namespace vantrel
