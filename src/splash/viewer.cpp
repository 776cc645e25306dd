/*
 * Runs the viewer from the checked arguments to the finished picture. The settings come from the
 * environment first; the run then checks the driver and the token before it touches the screen.
 * The picture is decoded into a blanked display, its colours are set, and only then is it
 * unblanked. Each failed load closes the graphics before it writes to the console.
 */
#include "splash/viewer.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "gfx/planar_display.h"
#include "platform/clock.h"
#include "splash/launch_token.h"
#include "splash/picture_file_name.h"

namespace vantrel {

namespace {

// A whole non-negative decimal number, or `fallback`.
std::size_t numberSetting(const char* name, std::size_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    std::size_t value = 0;
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    // Rejects trailing text ("12k"), a sign ("-1") and a number too large for size_t; each gives
    // the fallback.
    if (ec != std::errc() || ptr != end) return fallback;
    return value;
}

void setColours(gfx::VideoDac& dac, const PcxLoadResult& picture) {
    for (int i = 0; i < 16; ++i) dac.setDacRegister(i, picture.dac[i]);
    for (int i = 0; i < picture.palette.size && i < 16; ++i) {
        dac.setPaletteRegister(i, picture.palette.colours[i]);
    }
}

}  // namespace

ViewerSettings ViewerSettingsFromEnvironment() {
    ViewerSettings s;
    s.launchToken = LaunchToken();
    // The variable may be unset, and a std::string must not be assigned a null pointer.
    if (const char* capture = std::getenv("VANTSHOW_CAPTURE")) s.capturePath = capture;
    if (!s.capturePath.empty()) s.showMilliseconds = 0;
    // Can only make the heap smaller than the machine's, never larger.
    s.load.heapAvailable = numberSetting("VANTSHOW_HEAP_BYTES", SIZE_MAX);
    return s;
}

int RunViewer(const std::vector<std::string>& arguments, const ViewerSettings& settings,
              ViewerGraphics& graphics, std::ostream& console) {
    std::string driverError;
    if (!graphics.makeAvailable(driverError)) {
        console << "EGA/VGA"
                << ": " << driverError << '\n'
                << std::flush;
        return kExitNoDriver;
    }

    // A missing or different token ends the run with exit code 0 and no message, before graphics
    // mode is entered.
    if (arguments.size() < 2 || arguments[1] != settings.launchToken) return kExitShown;

    const std::string fileName = PictureFileName(arguments[0]);

    gfx::Presenter* screen = graphics.start();
    if (screen == nullptr) return kExitShown;

    gfx::PlanarDisplay display(screen);
    // Must come before the load, which writes straight into the planes while the picture's colours
    // are not yet set.
    display.setBlanked(true);

    const PcxLoadResult picture = LoadPcxPicture(fileName, display, settings.load);
    switch (picture.status) {
        case PcxLoadStatus::Loaded:
            break;
        case PcxLoadStatus::NotOpened:
            graphics.close();
            console << "File " << FullPictureFilePath(fileName) << " not found.\n" << std::flush;
            // A file that cannot be opened counts as a refusal and exits with 0, unlike a read
            // error (100) or lack of memory (203).
            return kExitShown;
        case PcxLoadStatus::ReadError:
            // Back to text first, so that the report can be read.
            graphics.close();
            console << "Disk read error in " << FullPictureFilePath(fileName) << ".\n"
                    << std::flush;
            return kExitReadError;
        case PcxLoadStatus::OutOfMemory:
            graphics.close();
            console << "Not enough memory to load " << FullPictureFilePath(fileName) << ".\n"
                    << std::flush;
            return kExitOutOfMemory;
    }

    setColours(display.dac(), picture);
    display.setBlanked(false);  // the one show: complete and in its own colours

    // The test also keeps a negative setting from becoming a huge unsigned delay.
    if (settings.showMilliseconds > 0)
        platform::delayMs(static_cast<unsigned>(settings.showMilliseconds));
    // The picture stays on the screen after the program ends.
    return kExitShown;
}

}  // namespace vantrel
