// A dialog: a gray window of controls, usually run modally. Esc ends it with cm::Cancel,
// Enter presses the default button, and OK, Cancel, Yes and No end a modal dialog.
#pragma once

#include "ui/window.h"

namespace vantrel::ui {

class Dialog : public Window {
  public:
    // At the given bounds of its owner (the desktop).
    Dialog(const Rect& bounds, std::string title);
    // Of the given size, centred in its owner when inserted.
    Dialog(Point size, std::string title);

    Palette getPalette() const override { return dialogPalette(); }
    void handleEvent(Event& e) override;
    // Cancel always closes; anything else asks the controls.
    bool valid(std::uint16_t command) override;
};

}  // namespace vantrel::ui
