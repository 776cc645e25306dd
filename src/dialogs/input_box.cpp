#include "dialogs/input_box.h"

namespace vantrel {

std::string InputBox(const std::string&, const std::string&, const std::string&,
                     const std::string&) {
    return {};
}

std::unique_ptr<ui::Dialog> MakeInputBox(const std::string&, const std::string& title,
                                         const std::string&, ui::InputLine** line) {
    if (line) *line = nullptr;
    return std::make_unique<ui::Dialog>(ui::Point{30, 11}, title);
}

}  // namespace vantrel
