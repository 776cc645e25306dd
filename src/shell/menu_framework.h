// The menu framework: the pull-downs, status keys and command bindings that the menu table
// builds into a MenuTable value (the run function's, read by its MainApp), and the procedures
// bound to commands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/session.h"
#include "platform/program_files.h"
#include "ui/menu.h"

namespace vantrel {

// What a menu entry or status key runs: the session is its one parameter, no result. It shows
// its own dialogs modally, reports its outcome itself and returns to the event loop; the
// dispatcher ends it (Session::endCommand).
using CommandProc = void (*)(Session&);

// Reserved procedures that stand for the toolkit's standard commands. Bound to an entry they
// give it the standard command's number; they are never called and make no binding.
namespace marker {
void Quit(Session&);    // 1: end the event loop
void Menu(Session&);    // 3: activate the menu bar
void Close(Session&);   // 4: close the active window
void Zoom(Session&);    // 5: zoom the active window
void Resize(Session&);  // 6: move or resize the active window
void Next(Session&);    // 7: select the next window
void Prev(Session&);    // 8: select the previous window
void Help(Session&);    // 9: open help for the current context
}  // namespace marker

// The standard command a marker stands for, 0 for any other procedure.
std::uint16_t StandardCommandOf(CommandProc proc);

struct CommandBinding {
    std::uint16_t Command = 0;
    CommandProc Proc = nullptr;
};

class MainApp;

// Runs on every idle pass of every event loop of `app`.
using IdleHook = void (*)(Session& session, MainApp& app);

// One run's menus: built by BuildMenus and the status line's and added entries' builders,
// then read by the MainApp that shows them.
struct MenuTable {
    ui::Menu Menus;                          // the pull-downs in the order added
    std::vector<ui::StatusItem> StatusKeys;  // left to right
    // Advances by one for every pull-down, entry, separator and status key added, before the
    // new element is filled in; a pull-down's or an entry's help context is its value then,
    // and a bound procedure's command is that value + 100.
    std::uint16_t EntryCounter = 0;
    std::vector<CommandBinding> Commands;
    IdleHook Idle = nullptr;
    std::string HelpFilePath;  // empty until SetHelpFile found the file
    bool FirstIdlePending = false;
};

// Empty lists, counter 0, a new command table (room for 30 bindings), idle hook FirstIdle.
MenuTable NewMenuTable();
// Empties the command table and resets the menu lists, the counter, the help file path and
// the hooks (what is left when the application has ended).
void ClearMenuTable(MenuTable& table);

void AddSubmenu(MenuTable& table, std::string_view title);
// An entry of the most recent pull-down (ignored while there is none); an empty shortcut
// text shows none.
void AddMenuItem(MenuTable& table, std::string_view text, std::string_view shortcut,
                 ui::KeyCode key, CommandProc proc);
void AddSeparator(MenuTable& table);
// An entry put into pull-down `menu` (counted from 0) before its entry `position` (at the end
// when beyond), taking the counter's next value like any other: entries added after the table
// leave every help context and command number of the table as they are.
void InsertMenuItem(MenuTable& table, std::size_t menu, std::size_t position, std::string_view text,
                    std::string_view shortcut, ui::KeyCode key, CommandProc proc);
void AddStatusKey(MenuTable& table, std::string_view text, ui::KeyCode key, CommandProc proc);

// The procedure bound to a command: the first binding with that number, nullptr when none.
CommandProc FindCommandProc(const MenuTable& table, std::uint16_t command);

// Where an installed help file lies, seen from the program's directory (PREFIX/bin).
inline constexpr const char* kInstalledHelpFolder = platform::kInstalledHelpFolder;

// Looks for the help file, first in the current directory, then in the directory of the
// running program, then where an installation puts it (kInstalledHelpFolder); the path found
// (empty when none has it) becomes the table's help file path.
// At most 79 characters of the name are taken. A file found in the current directory is kept
// as a full path, since commands change the current directory.
void SetHelpFile(MenuTable& table, std::string_view name);
// The same search with the program's directory given (tests).
void SetHelpFile(MenuTable& table, std::string_view name, const std::string& programDirectory);
// The directory of the running program's own file, without a separator at its end ("" when
// it cannot be told).
std::string ProgramDirectory();

}  // namespace vantrel
