// The "Color Options" dialog: one of the five application palettes and the "Use symbols"
// markers.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/application.h"
#include "ui/dialog.h"

namespace vantrel {

// The dialog as built, not yet run: radio buttons of the five palettes, the "Use symbols"
// check box and "~O~K". Its data record is two 16-bit words: the palette number, then the
// check-box bits (bit 0 = "Use symbols").
std::unique_ptr<ui::Dialog> MakeColourOptionsDialog();

// Runs the dialog on the two values. They change only when the user confirms (OK or Enter);
// Esc or closing the window leaves both as they were. True when confirmed (false without an
// application to run it in).
bool ColourOptions(ui::Application* app, std::uint8_t& paletteNumber, bool& useSymbols);

}  // namespace vantrel
