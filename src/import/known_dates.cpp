// KnownDates.
#include "import/known_dates.h"

#include <algorithm>

namespace vantrel {

void KnownDates::assign(std::vector<double> dates) {
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    // Room for the days an import usually appends, so the array is not doubled for them.
    dates.reserve(dates.size() + dates.size() / 8 + 256);
    sorted_ = std::move(dates);
    outOfOrder_.clear();
}

bool KnownDates::contains(double date) const {
    return std::binary_search(sorted_.begin(), sorted_.end(), date) ||
           (!outOfOrder_.empty() && outOfOrder_.count(date) != 0);
}

void KnownDates::insert(double date) {
    if (sorted_.empty() || date > sorted_.back()) {
        sorted_.push_back(date);
    } else if (!std::binary_search(sorted_.begin(), sorted_.end(), date)) {
        outOfOrder_.insert(date);
    }
}

}  // namespace vantrel
