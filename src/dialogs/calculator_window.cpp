// The calculator window: a gray window of key buttons that never take the focus, so the
// display keeps it and typing goes straight to the calculation.
#include "dialogs/calculator_window.h"

#include <array>
#include <memory>

#include "ui/application.h"
#include "ui/button.h"

namespace vantrel {

namespace {
// The key titles, left to right and top to bottom: 27 shows as "←", 241 as "±".
const std::array<const char*, 20> kKeyTitles = {"C", "\x1B", "%", "\xF1", "7", "8", "9",
                                                "/", "4",    "5", "6",    "*", "1", "2",
                                                "3", "-",    "0", ".",    "=", "+"};
}  // namespace

CalcWindow::CalcWindow() : Dialog(ui::Rect(5, 3, 29, 18), "Calculator") {
    setOption(ui::Option::FirstClick);
    setFlags(ui::WindowFlag::Move | ui::WindowFlag::Close);
    for (int i = 0; i < static_cast<int>(kKeyTitles.size()); ++i) {
        const int x = (i % 4) * 5 + 2;
        const int y = (i / 4) * 2 + 4;
        auto* key = add<ui::Button>(ui::Rect(x, y, x + 5, y + 2), kKeyTitles[i], CalcKeyCommand,
                                    ui::ButtonFlag::Broadcast);
        key->setOption(ui::Option::Selectable, false);
    }
    display_ = add<CalcDisplay>(ui::Rect(3, 2, 21, 3));
    display_->select();
}

void OpenCalculator(ui::Application* app) {
    if (app) app->insertWindow(std::make_unique<CalcWindow>());
}

}  // namespace vantrel
