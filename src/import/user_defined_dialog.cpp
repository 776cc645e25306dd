// UserDefinedDialog.
#include "import/user_defined_dialog.h"

#include "dialogs/dialog_button.h"
#include "dialogs/labelled_input_line.h"
#include "dialogs/modal_dialog.h"
#include "ui/check_boxes.h"
#include "ui/static_text.h"

namespace vantrel {
namespace {

// Shows a UserLayout as a form and writes the user's edits back when OK is chosen. One builder
// creates the dialog, adds the controls and loads them from the layout, while this struct collects
// raw pointers to the controls that will be read again. The preview function drops those pointers
// and returns the dialog; the modal one keeps dialog and pointers side by side until the texts are
// copied out.
struct Controls {
    LabelledInputLine* code = nullptr;
    LabelledInputLine* date = nullptr;
    LabelledInputLine* ticker = nullptr;
    LabelledInputLine* high = nullptr;
    LabelledInputLine* low = nullptr;
    LabelledInputLine* close = nullptr;
    LabelledInputLine* volume = nullptr;
    ui::CheckBoxes* comma = nullptr;
};

std::unique_ptr<ui::Dialog> build(const UserLayout& l, Controls& c) {
    constexpr int kPos = static_cast<int>(UserLayout::PosCapacity);
    auto d = std::make_unique<ui::Dialog>(ui::Rect(19, 1, 59, 23), "User Defined");
    d->setHelpCtx(UserDefinedHelpContext);
    c.code = d->add<LabelledInputLine>(ui::Rect(2, 2, 14, 4),
                                       static_cast<int>(UserLayout::LayoutCapacity), "Date Format");
    c.date = d->add<LabelledInputLine>(ui::Rect(21, 2, 26, 4), kPos, "Date Position");
    // The caption is a control of its own because it is wider than its field: "Date Position"
    // takes 13 columns (22 to 35), the input line only 5 (21 to 26). The other position fields are
    // paired with their captions in the same way, so move both rectangles together.
    d->add<ui::StaticText>(ui::Rect(22, 2, 35, 3), "Date Position");
    c.ticker = d->add<LabelledInputLine>(ui::Rect(2, 5, 7, 7), kPos, "Ticker Position");
    d->add<ui::StaticText>(ui::Rect(3, 5, 18, 6), "Ticker Position");
    c.high = d->add<LabelledInputLine>(ui::Rect(2, 9, 7, 11), kPos, "High Position");
    d->add<ui::StaticText>(ui::Rect(3, 9, 16, 10), "High Position");
    c.low = d->add<LabelledInputLine>(ui::Rect(21, 9, 26, 11), kPos, "Low Position");
    d->add<ui::StaticText>(ui::Rect(22, 9, 34, 10), "Low Position");
    c.close = d->add<LabelledInputLine>(ui::Rect(2, 12, 7, 14), kPos, "Close Position");
    d->add<ui::StaticText>(ui::Rect(3, 12, 17, 13), "Close Position");
    c.volume = d->add<LabelledInputLine>(ui::Rect(21, 12, 26, 14), kPos, "Volume Position");
    d->add<ui::StaticText>(ui::Rect(22, 12, 37, 13), "Volume Position");
    c.comma = d->add<ui::CheckBoxes>(ui::Rect(2, 16, 28, 17),
                                     std::vector<std::string>{"Comma-delimited file"});
    d->add<DialogButton>(ui::Rect(2, 18, 15, 21), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    d->add<DialogButton>(ui::Rect(21, 18, 34, 21), "Cancel", ui::cm::Cancel);
    c.code->setText(l.DateLayout);
    c.date->setText(l.DatePos);
    c.ticker->setText(l.TickerPos);
    c.high->setText(l.HighPos);
    c.low->setText(l.LowPos);
    c.close->setText(l.ClosePos);
    c.volume->setText(l.VolumePos);
    // The whole flag word goes in although there is a single box; on OK only bit 0 is taken back.
    // A word of 6 with the box ticked is stored as 7.
    c.comma->setValue(l.LayoutFlags);
    d->focusChild(c.code);
    return d;
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeUserDefinedDialog(const UserLayout& layout) {
    Controls c;
    return build(layout, c);
}

bool UserDefinedDialog(ui::Application* app, UserLayout& layout) {
    Controls c;
    auto d = build(layout, c);
    if (RunModalDialog(app, *d) != ui::cm::OK) return false;
    layout.DateLayout = c.code->text();
    layout.DatePos = c.date->text();
    layout.TickerPos = c.ticker->text();
    layout.HighPos = c.high->text();
    layout.LowPos = c.low->text();
    layout.ClosePos = c.close->text();
    layout.VolumePos = c.volume->text();
    // Only bit 0 is the dialog's; the other bits of the word are kept as they were.
    layout.LayoutFlags =
        static_cast<std::uint16_t>((layout.LayoutFlags & ~1u) | (c.comma->value() & 1u));
    return true;
}

}  // namespace vantrel
