// The status line on the bottom screen line: keys that issue commands, by key or by click.
#pragma once

#include <vector>

#include "ui/menu.h"
#include "ui/view.h"

namespace vantrel::ui {

class StatusLine : public View {
  public:
    explicit StatusLine(const Rect& bounds);

    void setItems(std::vector<StatusItem> items);
    const std::vector<StatusItem>& items() const { return items_; }
    // The item drawn at column x of the line, or -1.
    int itemAt(int x) const;

    void draw() override;
    Palette getPalette() const override { return menuPalette(); }
    // Turns a bound key, or a click released on an item, into the item's command. The
    // application calls it for every key and every press on the line, in every loop.
    void handleEvent(Event& e) override;

  private:
    std::vector<StatusItem> items_;
    int pressed_ = -1;  // highlighted while the mouse button is held on it
};

}  // namespace vantrel::ui
