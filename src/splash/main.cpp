// vantshow: shows a PCX picture full-screen for three seconds and leaves it on the terminal.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "splash/capture_graphics.h"
#include "splash/terminal_graphics.h"
#include "splash/viewer.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

    std::unique_ptr<vantrel::ViewerGraphics> graphics;
    // VANTSHOW_CAPTURE=<file>: the shown picture goes into that file as PPM, not to the terminal.
    if (const char* capture = std::getenv("VANTSHOW_CAPTURE"); capture != nullptr && *capture) {
        graphics = std::make_unique<vantrel::CaptureGraphics>(capture);
    } else {
        graphics = std::make_unique<vantrel::TerminalGraphics>();
    }
    return vantrel::RunViewer(arguments, vantrel::ViewerSettingsFromEnvironment(), *graphics,
                              std::cout);
}
