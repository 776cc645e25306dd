// A cluster: the common part of radio buttons and check boxes. Items are laid out in columns
// of the control's height (30 items in 10 rows give three columns), each column as wide as
// its widest item plus the marker; the arrows move between items, Space presses the focused
// one, hot letters and clicks press an item directly. The value is one 16-bit word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

namespace vantrel::ui {

// Where each item of a cluster goes: item i is in column i / rows, row i % rows; column c
// starts where column c - 1 starts plus its widest item (tildes not counted) plus 6.
std::vector<Point> layoutClusterItems(const std::vector<std::string>& items, int rows);

class Cluster : public View {
  public:
    // items mark their hot letters between tildes.
    Cluster(const Rect& bounds, std::vector<std::string> items);

    const std::vector<std::string>& items() const { return items_; }
    int itemCount() const { return static_cast<int>(items_.size()); }
    std::uint16_t value() const { return value_; }
    virtual void setValue(std::uint16_t v);
    // The item the keyboard is on.
    int focusedItem() const { return sel_; }
    // Where item i is drawn (its marker box starts there), in the view's cells.
    Point itemOrigin(int item) const;
    // The item under a cell of the view, or -1.
    int itemAt(Point local) const;
    // Whether item i shows its mark (selected radio button, checked box).
    virtual bool mark(int item) const = 0;

    // Data record: the value as a 16-bit little-endian word.
    std::size_t dataSize() const override { return 2; }
    void getData(std::span<std::uint8_t> rec) const override;
    void setData(std::span<const std::uint8_t> rec) override;

    void draw() override;
    Palette getPalette() const override;
    void handleEvent(Event& e) override;
    void changeBounds(const Rect& bounds) override;

  protected:
    // Space, a hot letter or a click on item i.
    virtual void press(int item) = 0;
    // The keyboard moved to item i (radio buttons select it).
    virtual void movedTo(int item) { (void)item; }
    // The marker box of an item, five cells such as " ( ) ", with its mark at index 2.
    virtual std::string_view box() const = 0;
    virtual std::uint8_t markChar() const = 0;

    void setFocusedItem(int item);
    std::uint16_t value_ = 0;

  private:
    void moveTo(int item);
    int columnWidth(int column) const;
    void relayout();

    std::vector<std::string> items_;
    std::vector<Point> places_;
    int sel_ = 0;
};

}  // namespace vantrel::ui
