// The program's menus and status line: the one table that binds every entry to its procedure.
#pragma once

#include <cstdint>

#include "shell/menu_framework.h"

namespace vantrel {

// The country whose menu says "C~o~lors"; every other says "C~o~lours".
inline constexpr std::uint16_t UnitedStatesCountry = 28;

// Adds the five pull-downs and their entries to `table`, in table order (which
// fixes every help context and command number). The colour entry's spelling follows
// `country`.
void BuildMenus(MenuTable& table, std::uint16_t country);
// Adds the four status keys.
void BuildStatusLine(MenuTable& table);
// Adds the entries beyond the table, after the status keys, so that they take the help
// contexts and commands after it: "~C~hange Prices" (36, 136) and "Adjust for ~S~plit" (37,
// 137) in the Stocks menu, after "Delete Stock ~P~rices".
void BuildAddedMenuItems(MenuTable& table);

}  // namespace vantrel
