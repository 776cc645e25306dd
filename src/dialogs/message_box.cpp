#include "dialogs/message_box.h"

namespace vantrel {

void ShowMessage(const std::string&, const std::string&) {}
bool AskYesNo(const std::string&, const std::string&) { return false; }

std::unique_ptr<ui::Dialog> MakeMessageBox(const std::string&, const std::string& title) {
    return std::make_unique<ui::Dialog>(ui::Point{14, 8}, title);
}
std::unique_ptr<ui::Dialog> MakeYesNoBox(const std::string&, const std::string& title) {
    return std::make_unique<ui::Dialog>(ui::Point{30, 8}, title);
}

}  // namespace vantrel
