// KnownDates.
#include "import/known_dates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vantrel {

void KnownDates::assign(std::vector<double> dates) {
    // Price files are kept in date order: the sort is seldom needed.
    if (!std::is_sorted(dates.begin(), dates.end())) std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    // Room for the days an import usually appends, so the array is not doubled for them.
    dates.reserve(dates.size() + dates.size() / 8 + 256);
    sorted_ = std::move(dates);
    recent_.clear();
}

bool KnownDates::contains(double date) const {
    // Every date of recent_ lies below sorted_.back(): a date after it (a new day) is new.
    if (sorted_.empty() || date > sorted_.back()) return false;
    return std::binary_search(sorted_.begin(), sorted_.end(), date) ||
           std::binary_search(recent_.begin(), recent_.end(), date);
}

void KnownDates::insert(double date) {
    if (sorted_.empty() || date > sorted_.back()) {
        sorted_.push_back(date);
        return;
    }
    if (std::binary_search(sorted_.begin(), sorted_.end(), date)) return;
    const auto at = std::lower_bound(recent_.begin(), recent_.end(), date);
    if (at != recent_.end() && *at == date) return;
    recent_.insert(at, date);
    // Each insertion moves up to recent_.size() dates and each merge all of them: both cost
    // about the square root of the count per date this way, and a few KB moved at most for the
    // files of a usual database, whose days an import brings seldom need a merge.
    const auto most = static_cast<std::size_t>(std::sqrt(static_cast<double>(sorted_.size())));
    if (recent_.size() > std::max<std::size_t>(512, most)) mergeRecent();
}

void KnownDates::mergeRecent() {
    std::vector<double> merged;
    merged.reserve(sorted_.capacity() + recent_.size());
    std::merge(sorted_.begin(), sorted_.end(), recent_.begin(), recent_.end(),
               std::back_inserter(merged));
    sorted_ = std::move(merged);
    recent_.clear();
}

}  // namespace vantrel
