// Radio buttons: one item of a cluster is chosen; its number is the value.
#include "ui/radio_buttons.h"

namespace vantrel::ui {

RadioButtons::RadioButtons(const Rect& bounds, std::vector<std::string> items)
    : Cluster(bounds, std::move(items)) {}

void RadioButtons::setValue(std::uint16_t v) {
    Cluster::setValue(v);
    if (v < itemCount()) setFocusedItem(v);
}

void RadioButtons::press(int item) {
    value_ = static_cast<std::uint16_t>(item);
    drawView();
}

void RadioButtons::movedTo(int item) {
    press(item);
}

}  // namespace vantrel::ui
