// The desktop: the area between the menu bar and the status line that holds the windows.
#pragma once

#include <map>

#include "ui/group.h"

namespace vantrel::ui {

// The desktop of an 80 by 25 screen. Windows are placed at fixed cells of it; on a larger
// desktop this area is centred and those windows move with it.
inline constexpr Point kFixedPlaceArea{80, 23};

class Desktop : public Group {
  public:
    explicit Desktop(const Rect& bounds);

    // Where the 80 by 23 area of fixed places starts: centred, (0, 0) on an 80 by 25 screen.
    Point fixedPlaceOrigin() const;
    // Keeps the windows at fixed places where they were in the centred area, and centred
    // windows centred.
    void changeBounds(const Rect& bounds) override;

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

  protected:
    // A window given fixed bounds (not centred) is moved by fixedPlaceOrigin(), axis by axis,
    // so every dialog placed at a fixed cell shows as on an 80 by 25 screen, in the middle of
    // a larger one; taken out, it gets its own bounds back (it may be inserted again).
    void placeChild(View& child) override;
    void unplaceChild(View& child) override;

  private:
    std::map<View*, Point> shifted_;  // windows at fixed places and how far they were moved
};

}  // namespace vantrel::ui
