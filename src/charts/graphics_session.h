// What the chart screen needs from the program around it: where pictures go, and how the text
// screen is handed over and back. The shell fills it in from the toolkit; tests fill it in
// with a headless presenter and scripted keys.
#pragma once

#include <functional>
#include <string_view>

#include "gfx/presenter.h"

namespace vantrel {

struct GraphicsSession {
    // Where the chart screen is shown; nullptr when this terminal can show no picture.
    gfx::Presenter* presenter = nullptr;
    // Hands the terminal back to the text screen: the application redraws the whole screen and
    // its mouse pointer.
    std::function<void()> redrawTextScreen;
    // Waits until a key is pressed, without taking it: the key is then handled by the event loop.
    std::function<void()> waitForKey;
    // A pause while the chart is drawn in view. True when a key was pressed meanwhile (the pause
    // then ends at once); that key stays for waitForKey, which finds it without waiting.
    std::function<bool(int ms)> delay;
    // The message box of the dialog toolkit.
    std::function<void(std::string_view text, std::string_view title)> showMessage;
};

// The session the chart commands use; empty (no presenter) until the shell installs one.
void InstallGraphicsSession(GraphicsSession session);
GraphicsSession& CurrentGraphicsSession();

}  // namespace vantrel
