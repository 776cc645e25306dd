// CalcWindow: the non-modal calculator window with its 20 key buttons and display.
#pragma once

#include "dialogs/calculator_display.h"
#include "ui/application.h"
#include "ui/dialog.h"

namespace vantrel {

class CalcWindow : public ui::Dialog {
  public:
    // At (5, 3, 29, 18) of the desktop.
    CalcWindow();

    CalcDisplay& display() { return *display_; }

  private:
    CalcDisplay* display_ = nullptr;
};

// Opens another calculator window on app's desktop (nothing without an application).
void OpenCalculator(ui::Application* app);

}  // namespace vantrel
