// A list of owned strings for list boxes, capped at the toolkit's collection limit.
#include "ui/string_collection.h"

#include <algorithm>

namespace vantrel::ui {

namespace {
const std::string kEmpty;
}

InsertResult StringCollection::insert(std::string text) {
    if (full()) return InsertResult::Full;
    if (order_ == CollectionOrder::Insertion) {
        items_.push_back(std::move(text));
        return InsertResult::Added;
    }
    auto it = std::lower_bound(items_.begin(), items_.end(), text);
    if (it != items_.end() && *it == text) return InsertResult::Duplicate;
    items_.insert(it, std::move(text));
    return InsertResult::Added;
}

const std::string& StringCollection::at(std::size_t index) const {
    return index < items_.size() ? items_[index] : kEmpty;
}

}  // namespace vantrel::ui
