// The colours command: choose, save, apply.
#include "shell/colour_options_command.h"

#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/startup_rewrite.h"
#include "dialogs/colour_options.h"
#include "platform/io_result.h"
#include "ui/application.h"

namespace vantrel {

bool SaveColourChoice(ProgramState& state, std::uint8_t paletteNumber) {
    state.Settings.ColourChoice = paletteNumber;
    const auto written = rewriteStartupSettings(
        state, [paletteNumber](StartupSettings& s) { s.ColourChoice = paletteNumber; });
    if (written) state.Settings = *written;
    return CheckIO(state, written.result());
}

void ChangeColourOptions(Session& session) {
    ui::Application* app = session.App;
    if (!app) return;
    std::uint8_t palette = static_cast<std::uint8_t>(app->paletteNumber());
    bool symbols = app->useSymbols();
    ColourOptions(app, palette, symbols);
    SaveColourChoice(session.State, palette);
    app->setUseSymbols(symbols);
    app->setPaletteNumber(palette);
}

}  // namespace vantrel
