#include "dialogs/labelled_list_box.h"

namespace vantrel {

LabelledListBox::LabelledListBox(const ui::Rect& bounds, std::string header,
                                 const ui::StringCollection* items, std::uint16_t chooseCommand,
                                 std::uint16_t newListCommand)
    : ui::Group(bounds), items_(items), newListCommand_(newListCommand),
      chooseCommand_(chooseCommand) {
    const int w = width();
    const int h = height();
    scrollBar_ = add<ui::ScrollBar>(ui::Rect(w - 1, 1, w, h));
    listBox_ = add<TrackingListBox>(ui::Rect(0, 1, w - 1, h), scrollBar_);
    headerLabel_ = add<ui::Label>(ui::Rect(0, 0, w, 1), std::move(header), listBox_);
    listBox_->newList(items_);
}

void LabelledListBox::getData(std::span<std::uint8_t> rec) const { listBox_->getData(rec); }
void LabelledListBox::setData(std::span<const std::uint8_t> rec) { listBox_->setData(rec); }

void LabelledListBox::handleEvent(ui::Event& e) { ui::Group::handleEvent(e); }

}  // namespace vantrel
