#include "dialogs/box_text.h"

namespace vantrel {

BoxText MeasureBoxText(std::string_view text, int minWidth) {
    BoxText t;
    t.width = minWidth;
    t.display = CentredText(text);
    return t;
}

std::string CentredText(std::string_view text) { return std::string(text); }

}  // namespace vantrel
