// The marker characters controls draw when the application's "use symbols" flag is on, for
// screens on which colours cannot be told apart.
#pragma once

#include <cstdint>

#include "ui/application.h"  // useSymbols(view)

namespace vantrel::ui {

constexpr std::uint8_t kFocusMarker = 0x10;       // ► before the focused item or caption
constexpr std::uint8_t kFocusMarkerRight = 0x11;  // ◄ after it
constexpr std::uint8_t kButtonLeft = '[';         // around every button title
constexpr std::uint8_t kButtonRight = ']';
constexpr std::uint8_t kFocusedButtonLeft = 0xAF;  // » « around the focused button's title
constexpr std::uint8_t kFocusedButtonRight = 0xAE;

}  // namespace vantrel::ui
