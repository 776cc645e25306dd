// Helpers of the shell tests: the menu framework built as the program builds it, and help files
// written into a temporary directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/menu_framework.h"
#include "shell/menu_table.h"
#include "support/temp_dir.h"
#include "ui/help_file.h"

namespace vantrel::test {

// The menus and status keys of the program for `country`, with no idle hook (no start-up
// work), in a table of the test's own.
struct BuiltMenus {
    explicit BuiltMenus(std::uint16_t country = UnitedStatesCountry) {
        BuildMenus(table, country);
        BuildStatusLine(table);
        BuildAddedMenuItems(table);
        table.Idle = nullptr;
    }
    BuiltMenus(const BuiltMenus&) = delete;
    BuiltMenus& operator=(const BuiltMenus&) = delete;

    MenuTable table = NewMenuTable();
};

// A help file whose topic n reads "Topic n text" for each n given; answers its path.
inline std::string WriteNumberedHelpFile(const TempDir& dir,
                                         const std::vector<std::uint16_t>& numbers,
                                         const std::string& name = "stock.hlp") {
    std::vector<ui::HelpTopic> topics;
    for (std::uint16_t n : numbers) topics.push_back({n, {"Topic " + std::to_string(n) + " text"}});
    std::string path = dir.prefix() + name;
    ui::writeHelpFile(path, topics);
    return path;
}

}  // namespace vantrel::test
