// A headed list control: a header label over a tracking list box with its scroll bar. A
// double click or Enter chooses the focused item; a broadcast can give it a new list.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/tracking_list_box.h"
#include "ui/group.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"
#include "ui/string_collection.h"

namespace vantrel {

class LabelledListBox : public ui::Group {
  public:
    // items is not owned and must outlive the control. Choosing an item sends chooseCommand
    // carrying a std::string* to the chosen text: as a command event when it is cm::OK,
    // else as a broadcast. A broadcast of newListCommand (0: none) carrying a
    // const ui::StringCollection* replaces the list.
    LabelledListBox(const ui::Rect& bounds, std::string header, const ui::StringCollection* items,
                    std::uint16_t chooseCommand, std::uint16_t newListCommand);

    TrackingListBox& listBox() { return *listBox_; }
    const TrackingListBox& listBox() const { return *listBox_; }
    ui::ScrollBar& scrollBar() { return *scrollBar_; }
    ui::Label& headerLabel() { return *headerLabel_; }
    std::uint16_t chooseCommand() const { return chooseCommand_; }
    std::uint16_t newListCommand() const { return newListCommand_; }

    // Data record: the focused item's index as one 16-bit word.
    std::size_t dataSize() const override { return 2; }
    void getData(std::span<std::uint8_t> rec) const override;
    void setData(std::span<const std::uint8_t> rec) override;

    void handleEvent(ui::Event& e) override;

  private:
    const ui::StringCollection* items_ = nullptr;
    std::uint16_t newListCommand_ = 0;
    std::uint16_t chooseCommand_ = 0;
    TrackingListBox* listBox_ = nullptr;
    ui::ScrollBar* scrollBar_ = nullptr;
    ui::Label* headerLabel_ = nullptr;
};

}  // namespace vantrel
