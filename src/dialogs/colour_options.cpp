// The palette dialog.
#include "dialogs/colour_options.h"

#include <array>

#include "dialogs/dialog_button.h"
#include "platform/byte_order.h"
#include "ui/application.h"
#include "ui/check_boxes.h"
#include "ui/palette.h"
#include "ui/radio_buttons.h"

namespace vantrel {

namespace {}  // namespace

std::unique_ptr<ui::Dialog> MakeColourOptionsDialog() {
    auto d = std::make_unique<ui::Dialog>(ui::Rect(18, 4, 52, 19), "Color Options");
    d->add<ui::RadioButtons>(
        ui::Rect(3, 2, 31, 7),
        std::vector<std::string>{"Palette 1, ~S~tandard", "Palette 2, ~E~xtra", "~G~ray scales",
                                 "~M~onochrome", "~L~aptop (two Fonts)"});
    d->add<ui::CheckBoxes>(ui::Rect(3, 8, 31, 9), std::vector<std::string>{"Use symbols"});
    d->add<DialogButton>(ui::Rect(12, 11, 22, 14), "~O~K", ui::cm::OK, ui::ButtonFlag::Default);
    return d;
}

bool ColourOptions(ui::Application* app, std::uint8_t& paletteNumber, bool& useSymbols) {
    if (!app) return false;
    auto d = MakeColourOptionsDialog();
    std::array<std::uint8_t, 4> rec{};
    platform::writeLe16(rec, 0, paletteNumber < ui::kApplicationPaletteCount ? paletteNumber : 0);
    platform::writeLe16(rec, 2, useSymbols ? 1 : 0);
    d->setDataRecord(rec);
    if (app->execDialog(*d) == ui::cm::Cancel) return false;
    std::vector<std::uint8_t> out = d->dataRecord();
    if (out.size() < rec.size()) return false;
    paletteNumber = static_cast<std::uint8_t>(platform::readLe16(out, 0));
    useSymbols = (platform::readLe16(out, 2) & 1) != 0;
    return true;
}

}  // namespace vantrel
