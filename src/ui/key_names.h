// Key codes by name ("Alt+A", "F5", "Shift+Tab", "Ctrl+F5", "Enter", "a") and back, for test
// scripts and diagnostics.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/keys.h"

namespace vantrel::ui {

// Names: Esc, Enter, Tab, Shift+Tab, Backspace, Space, Up, Down, Left, Right, Home, End,
// PgUp, PgDn, Ins, Del, F1..F12 with Shift+, Ctrl+ or Alt+ in front (F1..F10, F11, F12),
// Alt+letter, Alt+digit, Ctrl+letter, Ctrl+Left/Right/Up/Down/Home/End/PgUp/PgDn, and any
// single printable character. Case does not matter in names (but does for a character).
std::optional<KeyCode> keyFromName(std::string_view name);

// A readable name of a key code ("Alt+F3", "'x'", "0x1234").
std::string keyName(KeyCode k);

}  // namespace vantrel::ui
