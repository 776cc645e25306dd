// A headed list control: header label, tracking list box and its scroll bar.
#include "dialogs/labelled_list_box.h"

#include "ui/keys.h"

namespace vantrel {

LabelledListBox::LabelledListBox(const ui::Rect& bounds, std::string header,
                                 const ui::StringCollection* items, std::uint16_t chooseCommand,
                                 std::uint16_t newListCommand)
    : ui::Group(bounds),
      items_(items),
      newListCommand_(newListCommand),
      chooseCommand_(chooseCommand) {
    setOption(ui::Option::Selectable);
    setOption(ui::Option::FirstClick);
    // The header's Alt+letter must reach it while another control has the focus.
    setOption(ui::Option::PreProcess);
    const int w = width();
    const int h = height();
    scrollBar_ = add<ui::ScrollBar>(ui::Rect(w - 1, 1, w, h));
    listBox_ = add<TrackingListBox>(ui::Rect(0, 1, w - 1, h), scrollBar_);
    headerLabel_ = add<ui::Label>(ui::Rect(0, 0, w, 1), std::move(header), listBox_);
    listBox_->newList(items_);
}

void LabelledListBox::getData(std::span<std::uint8_t> rec) const {
    listBox_->getData(rec);
}
void LabelledListBox::setData(std::span<const std::uint8_t> rec) {
    listBox_->setData(rec);
}

void LabelledListBox::handleEvent(ui::Event& e) {
    if (e.what == ui::EventKind::Key && owner() && owner()->phase() == ui::Phase::PreProcess) {
        // Only the header looks at keys before the focused control; the list gets its own
        // keys when it has the focus.
        headerLabel_->handleEvent(e);
        return;
    }
    if (e.what == ui::EventKind::MouseDown && !(e.mouse.buttons & ui::button::Left)) {
        // Only the left button works a list.
        e.clear();
        return;
    }
    const bool doubleClick = e.what == ui::EventKind::MouseDown && e.mouse.doubleClick;
    const bool enter =
        e.what == ui::EventKind::Key && e.key.code == ui::key::Enter && state(ui::State::Focused);
    if (doubleClick || enter) {
        if (doubleClick) ui::View::handleEvent(e);  // the click still selects the list
        std::string* chosen = listBox_->selectedTextRef();
        if (chooseCommand_ == ui::cm::OK)
            putEvent(ui::Event::command(chooseCommand_, chosen));
        else
            putEvent(ui::Event::broadcast(chooseCommand_, chosen));
        e.clear();
        return;
    }
    ui::Group::handleEvent(e);
    if (e.what == ui::EventKind::Broadcast && newListCommand_ != 0 &&
        e.message.command == newListCommand_) {
        listBox_->newList(static_cast<const ui::StringCollection*>(e.message.info));
        e.clear();
    }
}

}  // namespace vantrel
