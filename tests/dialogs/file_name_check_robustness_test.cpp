// The file-name checks against names of any bytes and any length: the answer always agrees
// with the rule (a name; its directory there; none of the twelve forbidden characters in the
// name part), the current directory never moves, and a name no file can have is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "dialogs/file_name_check.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// The rule, worked out on its own with the standard library's path handling.
bool expectedValid(const std::string& text) {
    if (text.empty() || text.find('\0') != std::string::npos) return false;
    std::string full = text[0] == '/' ? text : fs::current_path().string() + "/" + text;
    fs::path normal = fs::path(full).lexically_normal();
    std::string s = normal.string();
    // A final "." or ".." names a directory, as a final separator does.
    const bool directoryNamed = s.ends_with("/") || text == "." || text == ".." ||
                                text.ends_with("/.") || text.ends_with("/..");
    std::string dir = directoryNamed ? s : normal.parent_path().string();
    std::string name = directoryNamed ? std::string() : normal.filename().string();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    return name.find_first_of("\\][\"|><'=,+;") == std::string::npos;
}

class FileNameCheckRobustness : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "sub" / "deeper");
        dir.write("sub/file.txt", "x");
    }
    void check(const std::string& text) {
        SCOPED_TRACE("\"" + text.substr(0, 60) + "\" of " + std::to_string(text.size()));
        EXPECT_EQ(IsValidFileName(text), expectedValid(text));
        EXPECT_EQ(fs::current_path(), start);
        const bool pattern = IsFilePattern(text);
        EXPECT_EQ(pattern, !text.empty() && (text.find_first_of("*?") != std::string::npos ||
                                             text.back() == '/'));
    }

    test::TempDir dir;
    test::ScopedCwd in{dir.path()};
    fs::path start = fs::current_path();
};

TEST_F(FileNameCheckRobustness, EveryByteInTheNameAndAsTheName) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        check(std::string(1, c));
        check(std::string("a") + c + "b.txt");
        check(std::string("sub/") + c);
        check(std::string(1, c) + "/file.txt");
    }
    // A NUL names no file, wherever it stands.
    for (const std::string& text : {std::string("a\0b", 3), std::string("sub\0/x", 6),
                                    std::string("\0", 1), std::string("sub/file.txt\0", 13)})
        EXPECT_FALSE(IsValidFileName(text));
}

TEST_F(FileNameCheckRobustness, VeryLongNamesAndPaths) {
    check(std::string(100000, 'a'));
    check(std::string(300, 'a') + ".txt");
    check(std::string(5000, '/') + "tmp");
    std::string dots;
    for (int i = 0; i < 20000; ++i) dots += "./";
    check(dots + "x");
    std::string ups;
    for (int i = 0; i < 5000; ++i) ups += "../";
    check(ups);
    check(ups + "tmp/x");
    std::string deep;
    for (int i = 0; i < 3000; ++i) deep += "sub/";
    check(deep + "x");  // a directory that does not exist, and far too long a name for one
    std::string down;
    for (int i = 0; i < 2000; ++i) down += "sub/../";
    check(down + "sub/deeper/x.prn");
    check(std::string(5000, '*'));
}

TEST_F(FileNameCheckRobustness, RandomNamesAgreeWithTheRule) {
    static const std::string kPieces[] = {
        "a", "B", "sub", "deeper", "file.txt", "/",    "/",    "..", ".", "*", "?",
        ":", " ", "+",   ";",      "[",        "]",    "\\",   "'",  "=", ",", "|",
        "<", ">", "\"",  "\x01",   "\x7f",     "\xff", "\xe9", "~",  "-", "_", "missing"};
    std::mt19937 gen(79);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> count(0, 12);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        if (round % 4 == 0) text = dir.prefix();
        for (int n = count(gen); n > 0; --n) text += kPieces[piece(gen)];
        check(text);
    }
}

}  // namespace
}  // namespace vantrel
