// What the chart screen needs from the program around it: where pictures go, and how the text
// screen is handed over and back. The shell fills it in from the toolkit; tests fill it in
// with a headless presenter and scripted keys.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
    // Waits for a key like waitForKey; a key that `takes` accepts is taken and answered (the
    // chart handles it), any other is left for the event loop and nothing is answered. A key
    // pressed while the chart was drawn is always left. Not set: the chart takes no keys.
    std::function<std::optional<std::uint16_t>(const std::function<bool(std::uint16_t)>& takes)>
        takeChartKey;
    // A pause while the chart is drawn in view. True when a key was pressed meanwhile (the pause
    // then ends at once); that key stays for waitForKey, which finds it without waiting.
    std::function<bool(int ms)> delay;
    // The message box of the dialog toolkit.
    std::function<void(std::string_view text, std::string_view title)> showMessage;
};

}  // namespace vantrel
