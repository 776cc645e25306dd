// The menu framework's tables and the operations that fill them.
#include "shell/menu_framework.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/program_files.h"
#include "shell/first_idle.h"
#include "ui/event.h"

namespace vantrel {

namespace marker {
// Markers are compared by address and never called. Each hands a value of its own to a call that
// the compiler keeps (its body cannot be seen through), so that no linker folds two identical
// bodies into one address.
namespace {
[[gnu::noinline]] void distinct(int value) {
    asm volatile("" : : "r"(value));
}
}  // namespace
void Quit(Session&) {
    distinct(1);
}
void Menu(Session&) {
    distinct(3);
}
void Close(Session&) {
    distinct(4);
}
void Zoom(Session&) {
    distinct(5);
}
void Resize(Session&) {
    distinct(6);
}
void Next(Session&) {
    distinct(7);
}
void Prev(Session&) {
    distinct(8);
}
void Help(Session&) {
    distinct(9);
}
}  // namespace marker

namespace {

constexpr std::size_t kInitialCommandCapacity = 30;
constexpr std::size_t kCommandGrowth = 50;
constexpr std::size_t kHelpFileNameMax = 79;

struct MarkerCommand {
    CommandProc proc;
    std::uint16_t command;
};

const std::array<MarkerCommand, 8>& markerTable() {
    static const std::array<MarkerCommand, 8> table{{
        {marker::Quit, ui::cm::Quit},
        {marker::Menu, ui::cm::Menu},
        {marker::Close, ui::cm::Close},
        {marker::Zoom, ui::cm::Zoom},
        {marker::Resize, ui::cm::Resize},
        {marker::Next, ui::cm::Next},
        {marker::Prev, ui::cm::Prev},
        {marker::Help, ui::cm::Help},
    }};
    return table;
}

// The command an entry bound to proc carries; a real procedure gets a binding.
std::uint16_t bindProc(MenuTable& f, CommandProc proc) {
    if (std::uint16_t standard = StandardCommandOf(proc)) return standard;
    auto command = static_cast<std::uint16_t>(f.EntryCounter + 100);
    if (f.Commands.size() == f.Commands.capacity())
        f.Commands.reserve(f.Commands.capacity() + kCommandGrowth);
    f.Commands.push_back({command, proc});
    return command;
}

}  // namespace

std::uint16_t StandardCommandOf(CommandProc proc) {
    if (!proc) return 0;
    for (const MarkerCommand& m : markerTable())
        if (m.proc == proc) return m.command;
    return 0;
}

MenuTable NewMenuTable() {
    MenuTable f;
    f.Commands.reserve(kInitialCommandCapacity);
    f.Idle = FirstIdle;
    return f;
}

void ClearMenuTable(MenuTable& f) {
    f.Commands.clear();
    f.Menus.clear();
    f.StatusKeys.clear();
    f.EntryCounter = 0;
    f.HelpFilePath.clear();
    f.Idle = nullptr;
}

void AddSubmenu(MenuTable& f, std::string_view title) {
    ++f.EntryCounter;
    ui::Submenu m;
    m.title = std::string(title);
    m.helpCtx = f.EntryCounter;
    f.Menus.push_back(std::move(m));
}

namespace {

// An entry taking the counter's next value as its help context (and its command).
ui::MenuItem newMenuItem(MenuTable& f, std::string_view text, std::string_view shortcut,
                         ui::KeyCode key, CommandProc proc) {
    ++f.EntryCounter;
    ui::MenuItem item;
    item.text = std::string(text);
    item.shortcutText = std::string(shortcut);
    item.key = key;
    item.helpCtx = f.EntryCounter;
    item.disabled = false;
    item.command = bindProc(f, proc);
    return item;
}

}  // namespace

void AddMenuItem(MenuTable& f, std::string_view text, std::string_view shortcut, ui::KeyCode key,
                 CommandProc proc) {
    if (f.Menus.empty()) return;
    ui::MenuItem item = newMenuItem(f, text, shortcut, key, proc);
    f.Menus.back().items.push_back(std::move(item));
}

void InsertMenuItem(MenuTable& f, std::size_t menu, std::size_t position, std::string_view text,
                    std::string_view shortcut, ui::KeyCode key, CommandProc proc) {
    if (menu >= f.Menus.size()) return;
    ui::MenuItem item = newMenuItem(f, text, shortcut, key, proc);
    auto& items = f.Menus[menu].items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(position, items.size())),
                 std::move(item));
}

void AddSeparator(MenuTable& f) {
    if (f.Menus.empty()) return;
    ++f.EntryCounter;
    f.Menus.back().items.push_back(ui::MenuItem{});
}

void AddStatusKey(MenuTable& f, std::string_view text, ui::KeyCode key, CommandProc proc) {
    ++f.EntryCounter;
    ui::StatusItem item;
    item.text = std::string(text);
    item.key = key;
    item.command = bindProc(f, proc);
    f.StatusKeys.push_back(std::move(item));
}

CommandProc FindCommandProc(const MenuTable& table, std::uint16_t command) {
    for (const CommandBinding& b : table.Commands)
        if (b.Command == command) return b.Proc;
    return nullptr;
}

std::string ProgramDirectory() {
    return platform::programDirectory();
}

void SetHelpFile(MenuTable& table, std::string_view name) {
    SetHelpFile(table, name, ProgramDirectory());
}

void SetHelpFile(MenuTable& table, std::string_view name, const std::string& programDirectory) {
    table.HelpFilePath =
        platform::findHelpFile(std::string(name.substr(0, kHelpFileNameMax)), programDirectory);
}

}  // namespace vantrel
