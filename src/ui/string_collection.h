// A list of owned strings for list boxes, capped at the toolkit's collection limit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vantrel::ui {

enum class InsertResult { Added, Full, Duplicate };

enum class CollectionOrder {
    Insertion,  // items stay in the order they were inserted, duplicates allowed
    Sorted,     // items kept in byte order of their text; an item equal to one held is dropped
};

class StringCollection {
  public:
    // The most items a collection holds: list boxes answer 16-bit line numbers, 1 to 32767,
    // which covers every record of a full price file (32000).
    static constexpr std::size_t MaxItems = 32767;

    explicit StringCollection(CollectionOrder order = CollectionOrder::Insertion,
                              std::size_t initialCapacity = 20)
        : order_(order) {
        items_.reserve(initialCapacity < MaxItems ? initialCapacity : MaxItems);
    }

    // Adds a copy of the text. A full collection refuses it and says so, as does a sorted
    // collection that already holds the same text.
    InsertResult insert(std::string text);

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool full() const { return items_.size() >= MaxItems; }
    // The item at index, or an empty text when index is outside the collection.
    const std::string& at(std::size_t index) const;
    void clear() { items_.clear(); }
    CollectionOrder order() const { return order_; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    CollectionOrder order_;
    std::vector<std::string> items_;
};

}  // namespace vantrel::ui
