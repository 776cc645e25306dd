// The menu and status-line data: plain lists the program builds, and the toolkit shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/keys.h"

namespace vantrel::ui {

// One entry of a pull-down menu. An entry with empty text is a separator line.
struct MenuItem {
    std::string text;          // one hot letter between tildes: "~A~dd Stock"
    std::string shortcutText;  // shown at the right of the entry ("Alt-A"); may be empty
    KeyCode key = 0;           // runs the command without opening the menu; 0 = none
    std::uint16_t command = 0;
    std::uint16_t helpCtx = 0;
    bool disabled = false;

    bool separator() const { return text.empty(); }
};

// A pull-down: its title on the menu bar and its entries, in the order added.
struct Submenu {
    std::string title;  // "~S~tocks"; a title may also be a single character (0xF0, ≡)
    std::uint16_t helpCtx = 0;
    std::vector<MenuItem> items;
};

// The menu bar's pull-downs, left to right.
using Menu = std::vector<Submenu>;

// One key of the status line: its text with the key name between tildes ("~F1~ Help"),
// the key that issues the command, and the command.
struct StatusItem {
    std::string text;
    KeyCode key = 0;
    std::uint16_t command = 0;
};

}  // namespace vantrel::ui
