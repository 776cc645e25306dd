// Check boxes: every item of a cluster is on or off; bit i of the value is item i.
#include "ui/check_boxes.h"

namespace vantrel::ui {

CheckBoxes::CheckBoxes(const Rect& bounds, std::vector<std::string> items)
    : Cluster(bounds, std::move(items)) {}

bool CheckBoxes::mark(int item) const {
    return item >= 0 && item < 16 && (value_ >> item) & 1;
}

void CheckBoxes::press(int item) {
    if (item < 0 || item >= 16) return;
    value_ = static_cast<std::uint16_t>(value_ ^ (1u << item));
    drawView();
}

}  // namespace vantrel::ui
