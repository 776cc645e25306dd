// SetStartupDetails.
#include "maintain/startup_details_dialog.h"

#include "db/countries.h"
#include "db/startup_settings.h"
#include "dialogs/dialog_button.h"
#include "dialogs/labelled_input_line.h"
#include "dialogs/modal_dialog.h"
#include "ui/label.h"
#include "ui/radio_buttons.h"

namespace vantrel {
namespace {

// Shows a form with a path field and one radio button per country, and turns the answer into a
// StartupDetails. buildDialog fits the defaults to what the controls can take and leaves pointers
// to them in this struct, which SetStartupDetails reads once the dialog has run.
struct DetailsControls {
    FileNameInputLine* path = nullptr;
    ui::RadioButtons* country = nullptr;
};

std::unique_ptr<ui::Dialog> buildDialog(const StartupDetails& defaults, DetailsControls& c) {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(5, 1, 71, 22), "Set Start-up Details");
    c.path = d->add<FileNameInputLine>(ui::Rect(3, 2, 64, 4),
                                       static_cast<int>(StartupSettings::DataPathCapacity),
                                       "Path for data files");
    std::vector<std::string> labels;
    // Labels go in by country number, so the button index that value() returns is the country
    // itself, with no mapping.
    for (std::uint16_t i = 0; i < CountryCount; ++i) labels.push_back(CountryLabel(i));
    c.country = d->add<ui::RadioButtons>(ui::Rect(3, 6, 64, 16), std::move(labels));
    d->add<ui::Label>(ui::Rect(3, 5, 23, 6), "Country:", c.country);
    d->add<DialogButton>(ui::Rect(23, 17, 36, 20), "~O~k", ui::cm::OK, ui::ButtonFlag::Default);
    c.path->setText(defaults.Path.substr(0, StartupSettings::DataPathCapacity));
    // A country number at or beyond CountryCount has no button, so the first one is chosen
    // instead.
    c.country->setValue(defaults.Country < CountryCount ? defaults.Country : 0);
    d->focusChild(c.path);
    return d;
}

}  // namespace

std::unique_ptr<ui::Dialog> MakeStartupDetailsDialog(const StartupDetails& defaults) {
    DetailsControls c;
    return buildDialog(defaults, c);
}

std::optional<StartupDetails> SetStartupDetails(ui::Application* app,
                                                const StartupDetails& defaults) {
    DetailsControls c;
    auto dialog = buildDialog(defaults, c);
    if (RunModalDialog(app, *dialog) == ui::cm::Cancel) return std::nullopt;
    return StartupDetails{c.path->text(), c.country->value()};
}

}  // namespace vantrel
