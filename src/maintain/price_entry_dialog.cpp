// PriceEntryDialog.
#include "maintain/price_entry_dialog.h"

#include "dialogs/dialog_button.h"
#include "dialogs/labelled_input_line.h"
#include "dialogs/modal_dialog.h"
#include "ui/static_text.h"

namespace vantrel {
namespace {

// Builds a modal form of four text fields and carries their texts to and from a PriceEntryTexts.
// Both entry points go through buildDialog, which fills the fields and leaves pointers to them in
// this struct; PriceEntryDialog reads the pointers after the run, while MakePriceEntryDialog drops
// them. The texts pass through as typed: nothing here checks that they are numbers.
struct PriceEntryControls {
    LabelledInputLine* high = nullptr;
    LabelledInputLine* low = nullptr;
    LabelledInputLine* close = nullptr;
    LabelledInputLine* volume = nullptr;
};

std::unique_ptr<ui::Dialog> buildDialog(const PriceEntryTexts& data, PriceEntryControls& c) {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(19, 3, 58, 18), "Add New Stock Prices");
    c.high = d->add<LabelledInputLine>(ui::Rect(2, 2, 10, 4), 8, "Day's High");
    d->add<ui::StaticText>(ui::Rect(3, 2, 14, 3), "Day's High");
    c.low = d->add<LabelledInputLine>(ui::Rect(24, 2, 32, 4), 8, "Day's Low");
    d->add<ui::StaticText>(ui::Rect(25, 2, 35, 3), "Day's Low");
    c.close = d->add<LabelledInputLine>(ui::Rect(2, 6, 10, 8), 8, "Day's Close");
    d->add<ui::StaticText>(ui::Rect(3, 6, 15, 7), "Day's Close");
    c.volume = d->add<LabelledInputLine>(ui::Rect(24, 6, 34, 8), 10, "Volume");
    d->add<DialogButton>(ui::Rect(2, 10, 15, 13), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(24, 10, 37, 13), "Cancel", ui::cm::Cancel);
    // Loading the fields here means both entry points show the same starting texts.
    c.high->setText(data.HighText);
    c.low->setText(data.LowText);
    c.close->setText(data.CloseText);
    c.volume->setText(data.VolumeText);
    d->focusChild(c.high);
    return d;
}

}  // namespace

std::unique_ptr<ui::Dialog> MakePriceEntryDialog(const PriceEntryTexts& data) {
    PriceEntryControls c;
    return buildDialog(data, c);
}

bool PriceEntryDialog(ui::Application* app, PriceEntryTexts& data) {
    PriceEntryControls c;
    auto dialog = buildDialog(data, c);
    if (RunModalDialog(app, *dialog) != ui::cm::OK) return false;
    data.HighText = c.high->text();
    data.LowText = c.low->text();
    data.CloseText = c.close->text();
    data.VolumeText = c.volume->text();
    return true;
}

}  // namespace vantrel
