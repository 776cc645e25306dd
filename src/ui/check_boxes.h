// Check boxes: every item of a cluster is on or off; bit i of the value is item i (so a
// cluster holds at most 16 boxes).
#pragma once

#include "ui/cluster.h"

namespace vantrel::ui {

class CheckBoxes : public Cluster {
  public:
    CheckBoxes(const Rect& bounds, std::vector<std::string> items);

    bool mark(int item) const override;

  protected:
    void press(int item) override;
    std::string_view box() const override { return " [ ] "; }
    std::uint8_t markChar() const override { return 'X'; }
};

}  // namespace vantrel::ui
