// Radio buttons: one item of a cluster is chosen; its number is the value.
#pragma once

#include "ui/cluster.h"

namespace vantrel::ui {

class RadioButtons : public Cluster {
  public:
    RadioButtons(const Rect& bounds, std::vector<std::string> items);

    // The chosen item becomes the keyboard's item too.
    void setValue(std::uint16_t v) override;
    bool mark(int item) const override { return item == value_; }

  protected:
    void press(int item) override;
    void movedTo(int item) override;
    std::string_view box() const override { return " ( ) "; }
    std::uint8_t markChar() const override { return 0x07; }  // •
};

}  // namespace vantrel::ui
