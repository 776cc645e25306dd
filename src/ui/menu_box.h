// The box of one pull-down, shown below its title while the menu bar has it open.
#pragma once

#include "ui/menu.h"
#include "ui/view.h"

namespace vantrel::ui {

class MenuBar;

class MenuBox : public View {
  public:
    // Shows the bar's current pull-down, its highlighted entry lit.
    MenuBox(const MenuBar& bar, const Rect& bounds);

    // The entry on screen cell `global` (-1: none, or a separator).
    int itemAt(Point global) const;
    void draw() override;
    Palette getPalette() const override { return menuPalette(); }
    // Width and height of the box for a pull-down.
    static Point sizeFor(const Submenu& m);

  private:
    const MenuBar& bar_;
};

}  // namespace vantrel::ui
