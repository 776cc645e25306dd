// A list box: a list viewer over a string collection (which it does not own).
#pragma once

#include "ui/list_viewer.h"
#include "ui/string_collection.h"

namespace vantrel::ui {

class ListBox : public ListViewer {
  public:
    ListBox(const Rect& bounds, ScrollBar* vScrollBar);

    const StringCollection* list() const { return list_; }
    // Shows another list (nullptr: none): the range becomes its size and, when it has
    // items, item 0 takes the focus.
    virtual void newList(const StringCollection* list);

    std::string getText(int item, int maxChars) const override;

    // Data record: the focused item as a 16-bit little-endian word; setting it focuses
    // that item.
    std::size_t dataSize() const override { return 2; }
    void getData(std::span<std::uint8_t> rec) const override;
    void setData(std::span<const std::uint8_t> rec) override;

  private:
    const StringCollection* list_ = nullptr;
};

}  // namespace vantrel::ui
