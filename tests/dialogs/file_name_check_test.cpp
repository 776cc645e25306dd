// File-name checks against real directories: names, forbidden characters, missing
// directories, patterns, and the current directory left alone.
#include "dialogs/file_name_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/directory.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

// Checks IsValidFileName and IsFilePattern through tables of names and expected answers. Validity
// depends on which directories exist, so those tests build a temporary folder and make it current
// before asking; relative names are then looked up there. The pattern test needs no folder, as its
// answers follow from the text alone.
TEST(FileNameCheck, ValidNamesInRealDirectories) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "Data");
    // Declared after dir and so destroyed before it, while the folder still exists.
    ScopedCwd cwd(dir.path());
    const std::string root = dir.prefix();
    struct Case {
        std::string text;
        bool valid;
    };
    // Only "Data" is created, so the refusal of "data/Q.PRN" relies on a file system that tells
    // letter case apart. Wildcards pass, as they are not among the refused characters.
    const Case cases[] = {
        {"PRICES.TXT", true},
        {"prices.txt", true},
        {"A+B.TXT", false},
        {"X;Y", false},
        {"[A].TXT", false},
        {"a=b", false},
        {"a,b", false},
        {"say\"hi\"", false},
        {"it's", false},
        {"a|b", false},
        {"a<b>", false},
        {"back\\slash", false},
        {"", false},
        {"*.*", true},
        {"?.PRN", true},
        {"c:name", true},
        {"Data/Q.PRN", true},
        {"data/Q.PRN", false},  // names keep their case
        {"Data/", true},
        {"Data", true},
        {"Missing/Q.PRN", false},
        {"Missing/", false},
        {root + "Data/../Data/Q.PRN", true},
        {root + "Data/", true},
        {"/", true},
        {"Data/a+b", false},
        {"Da+ta/x", false},  // the directory does not exist
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidFileName(c.text), c.valid) << c.text;
}

TEST(FileNameCheck, LeavesTheCurrentDirectoryAsItWas) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    ScopedCwd cwd(dir.path());
    const std::string before = platform::currentDirectory();
    // Accepted and refused names are mixed, because the current directory must stay put whichever
    // way the check ends.
    for (const char* text : {"sub/x.txt", "sub/", "nowhere/x", "x+y", "", "../", "/"}) {
        IsValidFileName(text);
        EXPECT_EQ(platform::currentDirectory(), before) << text;
    }
}

TEST(FileNameCheck, PatternsAreWildcardsOrADirectoryEnding) {
    struct Case {
        const char* text;
        bool pattern;
    };
    // A directory counts only by its final "/": "data/" is a pattern and "data" is not. A final
    // backslash does not count.
    const Case cases[] = {
        {"*.*", true},    {"*.PCE", true}, {"A?.TXT", true}, {"data/", true}, {"/", true},
        {"Q.PRN", false}, {"", false},     {"data", false},  {"a\\", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsFilePattern(c.text), c.pattern) << c.text;
}

}  // namespace
}  // namespace vantrel::test
