// The program's push button: three rows high, a double or single frame around the face that
// shows whether Enter presses it, a pressed look while the mouse holds it, and its command
// issued once when the mouse button is let go.
#pragma once

#include <cstdint>
#include <string>

#include "ui/button.h"

namespace vantrel {

class DialogButton : public ui::Button {
  public:
    // flags: ui::ButtonFlag::Default for the dialog's default button, Normal otherwise.
    DialogButton(const ui::Rect& bounds, std::string title, std::uint16_t command,
                 ui::Flags<ui::ButtonFlag> flags = ui::ButtonFlag::Normal);

    // True while the mouse holds the button down (the pressed look).
    bool down() const { return pressedLook(); }

    void draw() override;
    void handleEvent(ui::Event& e) override;

  private:
    // Follows a left press until the release, shows the pressed look meanwhile, then issues
    // the command once, wherever the pointer is by then.
    void holdDown(ui::Event& e);
};

}  // namespace vantrel
