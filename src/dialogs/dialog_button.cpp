#include "dialogs/dialog_button.h"

namespace vantrel {

DialogButton::DialogButton(const ui::Rect& bounds, std::string title, std::uint16_t command,
                           ui::Flags<ui::ButtonFlag> flags)
    : ui::Button(bounds, std::move(title), command, flags) {}

void DialogButton::draw() { ui::Button::draw(); }

void DialogButton::handleEvent(ui::Event& e) { ui::Button::handleEvent(e); }

}  // namespace vantrel
