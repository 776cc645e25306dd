#include "dialogs/pick_list.h"

namespace vantrel {

std::int16_t PickFromList(const std::string&, const std::string&, const std::string&,
                          const ListItemFunc&) {
    return 0;
}
std::int16_t ViewList(const std::string&, const std::string&, const std::string&,
                      const ListItemFunc&) {
    return 0;
}

std::unique_ptr<ui::StringCollection> BuildItemList(const ListItemFunc&, int* maxLen) {
    if (maxLen) *maxLen = 0;
    return std::make_unique<ui::StringCollection>();
}

std::unique_ptr<ui::Dialog> MakePickListDialog(const std::string&, const std::string& title,
                                               const std::string&, const ui::StringCollection*,
                                               int maxLen) {
    return std::make_unique<ui::Dialog>(ui::Point{maxLen + 21, 14}, title);
}
std::unique_ptr<ui::Dialog> MakeViewListDialog(const std::string&, const std::string& title,
                                               const std::string&, const ui::StringCollection*,
                                               int maxLen) {
    return std::make_unique<ui::Dialog>(ui::Point{maxLen + 21, 20}, title);
}

}  // namespace vantrel
