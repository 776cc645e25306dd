// Directories, path expansion and the directory search.
#include "platform/directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/file_seam.h"
#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel::platform {
namespace {

class DirectoryTest : public ::testing::Test {
  protected:
    test::TempDir dir;
};

TEST_F(DirectoryTest, ChangesAndMakesDirectories) {
    test::ScopedCwd keep(dir.path());
    EXPECT_EQ(currentDirectory(), dir.path().string());
    EXPECT_TRUE(makeDirectory("Data"));
    EXPECT_TRUE(directoryExists("Data"));
    EXPECT_EQ(makeDirectory("Data").code, 5);
    EXPECT_EQ(makeDirectory("no/such").code, 3);

    EXPECT_TRUE(changeDirectory("Data"));
    EXPECT_EQ(currentDirectory(), dir.prefix() + "Data");
    EXPECT_EQ(changeDirectory("missing").code, 3);
    EXPECT_TRUE(changeDirectory(".."));
    EXPECT_EQ(currentDirectory(), dir.path().string());
}

TEST_F(DirectoryTest, FileExistsOnlyForFiles) {
    dir.write("a.pce", "x");
    EXPECT_TRUE(fileExists(dir.prefix() + "a.pce"));
    EXPECT_FALSE(fileExists(dir.prefix() + "b.pce"));
    EXPECT_FALSE(fileExists(dir.path().string()));
}

TEST_F(DirectoryTest, WhyUnreadableGivesTheSystemsReason) {
    const std::string file = dir.write("quotes.txt", "x");
    EXPECT_EQ(whyUnreadable(file), std::nullopt);
    EXPECT_EQ(whyUnreadable(dir.prefix() + "missing"), std::string("No such file or directory"));
    ASSERT_EQ(::mkfifo((dir.prefix() + "pipe").c_str(), 0600), 0);
    EXPECT_EQ(whyUnreadable(dir.prefix() + "pipe"), std::nullopt);  // not waited for
    // As the system answers a file its user may not read (root reads every file).
    setFileOpHook([](FileOp op, const std::string&) { return op == FileOp::Open ? EACCES : 0; });
    EXPECT_EQ(whyUnreadable(file), std::string("Permission denied"));
    setFileOpHook({});
}

TEST_F(DirectoryTest, ExpandsToAFullPathKeepingCase) {
    test::ScopedCwd keep(dir.path());
    std::string cwd = dir.path().string();
    // Expansion works on the text alone, as neither a nor B exists here. In /x//y/./z/../w the
    // double slash shrinks to one, the dot goes and z cancels with the two dots, leaving /x/y/w. A
    // closing slash is kept, and the root cannot be climbed above.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Stock.IDX", cwd + "/Stock.IDX"},
        {"./a/../B/c.txt", cwd + "/B/c.txt"},
        {"sub/", cwd + "/sub/"},
        {"", cwd + "/"},
        {".", cwd + "/"},
        {"/x//y/./z/../w", "/x/y/w"},
        {"/../..", "/"},
        {"/data/", "/data/"},
    };
    for (const auto& c : cases) EXPECT_EQ(expandPath(c.in), c.out) << "\"" << c.in << "\"";
}

TEST_F(DirectoryTest, ALeadingTildeNamesTheHomeFolderAsInAShell) {
    const char* before = std::getenv("HOME");
    // The value is copied because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::string kept = before ? before : "";
    // The tilde counts only at the very start and when a slash or the end follows. A home folder
    // that ends in a slash does not lead to a double one.
    struct Case {
        const char* home;
        std::string in, out;
    } cases[] = {
        {"/home/ann", "~/stocks", "/home/ann/stocks"},
        {"/home/ann/", "~/stocks/", "/home/ann/stocks/"},
        {"/home/ann", "~", "/home/ann"},
        {"/home/ann", "~bob/stocks", "~bob/stocks"},  // another user's home is not looked up
        {"/home/ann", "a/~/b", "a/~/b"},
        {"", "~/stocks", "~/stocks"},  // no home folder known
    };
    for (const auto& c : cases) {
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(withHomeFolder(c.in), c.out) << "\"" << c.in << "\" with HOME=" << c.home;
    }
    // A variable that was not set before must be removed again, since an empty HOME is not the
    // same as none.
    if (before) {
        ::setenv("HOME", kept.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

TEST(Wildcard, MatchesLikeDos) {
    // A name without a dot still matches a pattern that ends in dot and star: stock fits stock.*,
    // but stocks does not. Each question mark needs a character, so FC fails against three of
    // them. For abcabd and *abd the star must first try ab, fail at c, and then stretch over abc.
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"BHM.pce", "*.pce", true},
        {"BHM.PCE", "*.pce", true},
        {"BHM.pce", "*.idx", false},
        {"README", "*.*", true},
        {"a.b.c", "*.*", true},
        {"FCO.pce", "???.pce", true},
        {"FC.pce", "???.pce", false},
        {"stock.idx", "stock.*", true},
        {"stock", "stock.*", true},
        {"stocks", "stock.*", false},
        {"x", "*", true},
        {"abcabd", "*abd", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
    }
}

TEST_F(DirectoryTest, FindFilesListsMatchingNamesSorted) {
    dir.write("FCO.pce", "1234");
    dir.write("BHM.pce", "");
    dir.write("stock.idx", "");
    ASSERT_TRUE(makeDirectory(dir.prefix() + "sub.pce"));
    auto files = findFiles(dir.path().string(), "*.pce");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "BHM.pce");
    EXPECT_EQ(files[1].name, "FCO.pce");
    EXPECT_EQ(files[1].size, 4u);
    auto dirs = findFiles(dir.path().string(), "*.*", SearchKind::Directories);
    ASSERT_EQ(dirs.size(), 1u);
    EXPECT_TRUE(dirs[0].isDirectory);
    EXPECT_EQ(findFiles(dir.path().string(), "*", SearchKind::Both).size(), 4u);
    const auto listed = listFiles(dir.path().string(), "*", SearchKind::Both);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->size(), 4u);

    EXPECT_TRUE(findFiles(dir.prefix() + "missing", "*.*").empty());
    const auto missing = listFiles(dir.prefix() + "missing", "*.*");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.result().code, 3);
    EXPECT_EQ(missing.result().name, dir.prefix() + "missing");
}

}  // namespace
}  // namespace vantrel::platform
