// vantshow: shows a PCX picture full-screen for three seconds and leaves it on the terminal.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "splash/capture_graphics.h"
#include "splash/terminal_graphics.h"
#include "splash/viewer.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

    const vantrel::ViewerSettings settings = vantrel::ViewerSettingsFromEnvironment();

    std::unique_ptr<vantrel::ViewerGraphics> graphics;
    if (!settings.capturePath.empty()) {
        graphics = std::make_unique<vantrel::CaptureGraphics>(settings.capturePath);
    } else {
        graphics = std::make_unique<vantrel::TerminalGraphics>();
    }
    return vantrel::RunViewer(arguments, settings, *graphics, std::cout);
}
