// vantshow's run: token check, picture file name, graphics start, blanked load, colours set,
// picture shown, the pause, and the failure table with its exit codes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "splash/load_pcx_picture.h"
#include "splash/viewer_graphics.h"

namespace vantrel {

inline constexpr int kShowMilliseconds = 3000;

enum ViewerExit : int {
    kExitShown = 0,  // also every refusal
    kExitNoDriver = 1,
    kExitReadError = 100,
    kExitOutOfMemory = 203,
};

struct ViewerSettings {
    std::string launchToken;
    // Where shown pictures are captured instead of reaching the terminal; "" for the terminal.
    std::string capturePath;
    int showMilliseconds = kShowMilliseconds;
    PcxLoadOptions load;
};

// The settings from the environment: VANTSHOW_TOKEN (see LaunchToken), and for tests
// VANTSHOW_CAPTURE=<file> (pictures go into the file as PPM frames, with no pause, since
// nobody watches a file) and VANTSHOW_HEAP_BYTES=<n> (the heap holds only n bytes).
ViewerSettings ViewerSettingsFromEnvironment();

// Runs the viewer over `arguments` (without the program name); console lines go to `console`.
// Returns the exit code.
int RunViewer(const std::vector<std::string>& arguments, const ViewerSettings& settings,
              ViewerGraphics& graphics, std::ostream& console);

}  // namespace vantrel
