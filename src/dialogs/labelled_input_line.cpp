#include "dialogs/labelled_input_line.h"

namespace vantrel {

LabelledInputLine::LabelledInputLine(const ui::Rect& bounds, int maxLen, std::string caption)
    : ui::Group(bounds) {
    inputLine_ = add<ui::InputLine>(ui::Rect(0, 1, width(), height()), maxLen);
    captionLabel_ = add<ui::Label>(ui::Rect(0, 0, width(), height() - 1), std::move(caption),
                                   inputLine_);
    setOption(ui::Option::Selectable);
    setOption(ui::Option::FirstClick);
}

FileNameInputLine::FileNameInputLine(const ui::Rect& bounds, int maxLen, std::string caption)
    : LabelledInputLine(bounds, maxLen, std::move(caption)) {}

void FileNameInputLine::handleEvent(ui::Event& e) { LabelledInputLine::handleEvent(e); }

}  // namespace vantrel
