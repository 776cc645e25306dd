// The output choice dialog of the stock history.
#include "reports/output_choice_dialog.h"

#include "dialogs/dialog_button.h"
#include "ui/application.h"
#include "ui/label.h"

namespace vantrel {

// Builds the output choice dialog and, separately, runs it, so the dialog can also be had without
// being shown. The radio button labels stand in the order of the OutputChoice values, because the
// selected position is cast straight to that type. A new output therefore needs its label, its
// enum value and the upper limit in the cast changed together.
std::unique_ptr<ui::Dialog> MakeOutputChoiceDialog(ui::RadioButtons** buttons) {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(21, 4, 57, 16), "Stock History");
    auto* choice = d->add<ui::RadioButtons>(ui::Rect(5, 3, 25, 6),
                                            std::vector<std::string>{"Screen", "File", "Printer"});
    d->add<ui::Label>(ui::Rect(5, 2, 33, 3), "Print Stock History to:", choice);
    d->add<DialogButton>(ui::Rect(3, 7, 16, 10), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(20, 7, 33, 10), "Cancel", ui::cm::Cancel, ui::ButtonFlag::Normal);
    choice->setValue(0);
    d->setCurrent(choice);
    if (buttons) *buttons = choice;
    return d;
}

std::optional<OutputChoice> OutputChoiceDialog(ui::Application* app) {
    if (!app) return std::nullopt;
    ui::RadioButtons* choice = nullptr;
    auto d = MakeOutputChoiceDialog(&choice);
    if (app->execDialog(*d) == ui::cm::Cancel) return std::nullopt;
    return static_cast<OutputChoice>(std::min<int>(choice->value(), 2));
}

}  // namespace vantrel
