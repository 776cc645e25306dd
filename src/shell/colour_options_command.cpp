// The colours command: choose, save, apply.
#include "shell/colour_options_command.h"

#include <vector>

#include "db/database.h"
#include "db/io_error.h"
#include "db/safe_replace.h"
#include "dialogs/colour_options.h"
#include "platform/io_result.h"
#include "ui/application.h"

namespace vantrel {

bool SaveColourChoice(std::uint8_t paletteNumber) {
    State().Settings.ColourChoice = paletteNumber;
    const std::string path = StartupFilePath();
    std::vector<std::uint8_t> bytes;
    if (readWholeFile(path, StartupSettings::Size, bytes)) {
        if (bytes.size() < StartupSettings::Size) {
            platform::failIo(platform::io::ReadPastEnd);
        } else {
            StartupSettings record =
                StartupSettings::decode(std::span<const std::uint8_t, StartupSettings::Size>(
                    bytes.data(), StartupSettings::Size));
            record.ColourChoice = paletteNumber;
            const StartupSettings::Bytes encoded = record.encode();
            std::copy(encoded.begin(), encoded.end(), bytes.begin());
            if (replaceFileContents(path, bytes)) State().Settings = record;
        }
    }
    return CheckIO();
}

void ChangeColourOptions() {
    ui::Application* app = ui::Application::instance();
    if (!app) return;
    std::uint8_t palette = static_cast<std::uint8_t>(app->paletteNumber());
    bool symbols = app->useSymbols();
    ColourOptions(palette, symbols);
    SaveColourChoice(palette);
    app->setUseSymbols(symbols);
    app->setPaletteNumber(palette);
}

}  // namespace vantrel
