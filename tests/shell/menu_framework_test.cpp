// The menu framework: the entry counter, bindings and markers, and the help file search.
#include "shell/menu_framework.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "ui/event.h"

namespace vantrel {
namespace {

int gCalls = 0;
void CountingProc(Session&) {
    ++gCalls;
}
void OtherProc(Session&) {
    gCalls += 100;
}

struct FreshFramework {
    MenuTable table = NewMenuTable();
};

TEST(MenuFramework, CounterAdvancesForEveryElementBeforeItIsFilledIn) {
    FreshFramework f;
    AddSubmenu(f.table, "~F~irst");                             // 1
    AddMenuItem(f.table, "~O~ne", "", 0, CountingProc);         // 2 -> 102
    AddSeparator(f.table);                                      // 3
    AddMenuItem(f.table, "~T~wo", "F2", 0x3C00, OtherProc);     // 4 -> 104
    AddSubmenu(f.table, "~S~econd");                            // 5
    AddMenuItem(f.table, "~Q~uit", "", 0, marker::Quit);        // 6, standard command
    AddStatusKey(f.table, "~F3~ Three", 0x3D00, CountingProc);  // 7 -> 107

    const ui::Menu& m = f.table.Menus;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].helpCtx, 1);
    EXPECT_EQ(m[0].items[0].helpCtx, 2);
    EXPECT_EQ(m[0].items[0].command, 102);
    EXPECT_TRUE(m[0].items[1].separator());
    EXPECT_EQ(m[0].items[1].helpCtx, 0);
    EXPECT_EQ(m[0].items[1].command, 0);
    EXPECT_EQ(m[0].items[1].key, 0);
    EXPECT_EQ(m[0].items[2].command, 104);
    EXPECT_EQ(m[1].helpCtx, 5);
    EXPECT_EQ(m[1].items[0].command, ui::cm::Quit);
    EXPECT_EQ(f.table.StatusKeys[0].command, 107);
    EXPECT_EQ(f.table.EntryCounter, 7);

    ASSERT_EQ(f.table.Commands.size(), 3u);
    EXPECT_EQ(FindCommandProc(f.table, 102), CountingProc);
    EXPECT_EQ(FindCommandProc(f.table, 104), OtherProc);
    EXPECT_EQ(FindCommandProc(f.table, 107), CountingProc);
    EXPECT_EQ(FindCommandProc(f.table, 103), nullptr);
    EXPECT_EQ(FindCommandProc(f.table, ui::cm::Quit), nullptr);
}

TEST(MenuFramework, EachMarkerGivesItsStandardCommandAndNoBinding) {
    FreshFramework f;
    struct Case {
        CommandProc marker;
        std::uint16_t command;
    } cases[] = {{marker::Quit, 1},   {marker::Menu, 3}, {marker::Close, 4}, {marker::Zoom, 5},
                 {marker::Resize, 6}, {marker::Next, 7}, {marker::Prev, 8},  {marker::Help, 9}};
    AddSubmenu(f.table, "~M~arkers");
    for (const Case& c : cases) {
        EXPECT_EQ(StandardCommandOf(c.marker), c.command);
        AddMenuItem(f.table, "~X~", "", 0, c.marker);
        AddStatusKey(f.table, "~X~", 0, c.marker);
        EXPECT_EQ(f.table.Menus[0].items.back().command, c.command);
        EXPECT_EQ(f.table.StatusKeys.back().command, c.command);
    }
    EXPECT_TRUE(f.table.Commands.empty());
    EXPECT_EQ(StandardCommandOf(CountingProc), 0);
    EXPECT_EQ(StandardCommandOf(nullptr), 0);
}

TEST(MenuFramework, FirstBindingOfACommandWins) {
    FreshFramework f;
    AddSubmenu(f.table, "~A~");
    AddMenuItem(f.table, "~B~", "", 0, CountingProc);
    f.table.Commands.push_back({102, OtherProc});
    EXPECT_EQ(FindCommandProc(f.table, 102), CountingProc);
}

TEST(MenuFramework, ClearingEmptiesEverythingTheRunBuilt) {
    FreshFramework f;
    AddSubmenu(f.table, "~A~");
    AddMenuItem(f.table, "~B~", "", 0, CountingProc);
    AddStatusKey(f.table, "~F1~ Help", 0x3B00, marker::Help);
    f.table.HelpFilePath = "/somewhere/stock.hlp";
    ClearMenuTable(f.table);
    EXPECT_TRUE(f.table.Menus.empty());
    EXPECT_TRUE(f.table.StatusKeys.empty());
    EXPECT_TRUE(f.table.Commands.empty());
    EXPECT_EQ(f.table.EntryCounter, 0);
    EXPECT_TRUE(f.table.HelpFilePath.empty());
    EXPECT_EQ(f.table.Idle, nullptr);
}

TEST(HelpFileSearch, CurrentDirectoryFirstThenProgramDirectoryElseEmpty) {
    FreshFramework f;
    test::TempDir cwd, program;
    test::ScopedCwd in(cwd.path());

    program.write("stock.hlp", "program's");
    SetHelpFile(f.table, "stock.hlp", program.path().string());
    EXPECT_EQ(f.table.HelpFilePath, program.prefix() + "stock.hlp");

    cwd.write("stock.hlp", "current");
    SetHelpFile(f.table, "stock.hlp", program.path().string());
    // Kept in full: commands change the current directory.
    EXPECT_EQ(std::filesystem::path(f.table.HelpFilePath),
              std::filesystem::canonical(cwd.path()) / "stock.hlp");

    SetHelpFile(f.table, "missing.hlp", program.path().string());
    EXPECT_TRUE(f.table.HelpFilePath.empty());
    SetHelpFile(f.table, "stock.hlp", "");
    EXPECT_FALSE(f.table.HelpFilePath.empty());
}

TEST(HelpFileSearch, AnInstalledProgramFindsItInShareVantrelBesideItsBinFolder) {
    FreshFramework f;
    test::TempDir cwd, prefix;
    test::ScopedCwd in(cwd.path());
    std::filesystem::create_directories(prefix.path() / "bin");
    std::filesystem::create_directories(prefix.path() / "share/vantrel");
    prefix.write("share/vantrel/stock.hlp", "installed");
    SetHelpFile(f.table, "stock.hlp", (prefix.path() / "bin").string());
    EXPECT_EQ(std::filesystem::path(f.table.HelpFilePath),
              std::filesystem::canonical(prefix.path()) / "share/vantrel/stock.hlp");

    // One beside the program (the build tree) comes first.
    prefix.write("bin/stock.hlp", "beside");
    SetHelpFile(f.table, "stock.hlp", (prefix.path() / "bin").string());
    EXPECT_EQ(f.table.HelpFilePath, prefix.prefix() + "bin/stock.hlp");
}

TEST(HelpFileSearch, NameCutTo79CharactersAndDirectoriesNotTaken) {
    FreshFramework f;
    test::TempDir cwd;
    test::ScopedCwd in(cwd.path());
    std::string name79(79, 'h');
    cwd.write(name79, "x");
    SetHelpFile(f.table, name79 + "EXTRA", "");
    EXPECT_NE(f.table.HelpFilePath.find(name79), std::string::npos);

    std::filesystem::create_directory(cwd.path() / "stock.hlp");
    SetHelpFile(f.table, "stock.hlp", "");
    EXPECT_TRUE(f.table.HelpFilePath.empty());
}

TEST(HelpFileSearch, ProgramDirectoryIsTheRunningTestsOwn) {
    std::string dir = ProgramDirectory();
    // Calling back() on an empty string is undefined, so the test stops here if the directory is
    // unknown.
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), '/');
    // Ties the test to the name of its own executable; renaming that target means changing this
    // line.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "test_shell"));
}

}  // namespace
}  // namespace vantrel
