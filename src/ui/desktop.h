// The desktop: the area between the menu bar and the status line that holds the windows.
#pragma once

#include "ui/group.h"

namespace vantrel::ui {

class Desktop : public Group {
  public:
    explicit Desktop(const Rect& bounds);

    // Fills the area with the desktop pattern (░ in application colour 1). The desktop has
    // no palette of its own: its windows map straight into the application palette.
    void draw() override;
    // cm::Next sends the front window to the back and selects the next one; cm::Prev brings
    // the rearmost window to the front.
    void handleEvent(Event& e) override;

    // The windows that can take the focus, back to front.
    std::vector<View*> windows() const;
    void nextWindow();
    void prevWindow();

    std::uint8_t pattern = 176;  // ░
};

}  // namespace vantrel::ui
