// The sources file: which line a ticker takes, the values put into its command so that they
// cannot change it, and the refusal of a file that others may write.
#include "import/sources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/captured_command.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

TEST(Sources, TheFirstMatchingLineOfTheFileIsTheStocksSource) {
    TempDir dir;
    const std::string path = dir.write("sources",
                                       "# prices of my stocks\n"
                                       "\n"
                                       "BHM   cat /prices/bhm.csv\n"
                                       "A*\tcurl -s \"https://example.invalid/{ticker}\"\n"
                                       "*     cat /prices/{ticker}.csv  \n");
    const SourcesReading r = ReadSources(path);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(SourceFor(r, "BHM")->lineNumber, 3);
    EXPECT_EQ(SourceFor(r, "AAPL")->command, "curl -s \"https://example.invalid/{ticker}\"");
    EXPECT_EQ(SourceFor(r, "FCO")->command, "cat /prices/{ticker}.csv");
    EXPECT_EQ(SourceFor(SourcesReading{}, "FCO"), nullptr);
    EXPECT_NE(
        ReadSources(dir.write("bad", "BHM\n")).error.find("line 1: a pattern with no command"),
        std::string::npos);
    EXPECT_TRUE(ReadSources(dir.prefix() + "none").missing);
}

// Each value reaches the command as the text it is, wherever the placeholder stands.
TEST(Sources, ValuesCannotChangeTheCommand) {
    const std::string hostile[] = {"'\"$(x)", "a b;c", "`id`", "\\\\'", "$HOME", "*"};
    const char* commands[] = {"printf '%s|' {ticker}",
                              "printf '%s|' \"{ticker}\"",
                              "printf '%s|' '{ticker}'",
                              "printf '%s|' x{ticker}y",
                              "printf '%s|' \"a\\\"{ticker}\"",
                              "printf '%s|' {from}",
                              "printf '%s|' \"$(printf %s \"{ticker}\")\""};
    const std::string expected[] = {"V|", "V|", "V|", "xVy|", "a\"V|", "2024-01-02|", "V|"};
    for (const std::string& value : hostile) {
        for (std::size_t i = 0; i < std::size(commands); ++i) {
            const SourceRun source = SourceCommand(commands[i], value, "2024-01-02");
            const platform::CapturedRun run =
                platform::RunCapturedCommand(source.command, 10s, 4096, source.environment);
            std::string want = expected[i];
            if (const std::size_t at = want.find('V'); at != std::string::npos)
                want.replace(at, 1, value);
            EXPECT_EQ(run.output, want) << source.command;
        }
    }
}

// Nothing of a value runs, also where its placeholder stands inside a command substitution.
TEST(Sources, NoPlaceRunsAValue) {
    TempDir dir;
    const std::string ran = dir.prefix() + "ran";
    const std::string values[] = {"x;touch " + ran, "$(touch " + ran + ")", "`touch " + ran + "`",
                                  "'; touch " + ran + "; '", "\"; touch " + ran + "; \""};
    const char* commands[] = {"echo {ticker}",
                              "echo \"{ticker}\"",
                              "echo '{ticker}'",
                              "echo \"$(echo {ticker})\"",
                              "echo \"`echo {ticker}`\"",
                              "echo $(echo {ticker})",
                              "echo \\'{ticker}"};
    for (const std::string& value : values) {
        for (const char* command : commands) {
            const SourceRun source = SourceCommand(command, value, "2024-01-02");
            platform::RunCapturedCommand(source.command, 10s, 4096, source.environment);
            EXPECT_FALSE(std::filesystem::exists(ran)) << source.command;
            std::filesystem::remove(ran);
        }
    }
}

TEST(Sources, AFileOthersMayWriteIsRefusedNamingTheFix) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const std::string path = dir.write("sources", "* cat x\n");
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(SourcesRefusal(path), "");
    ::chmod(path.c_str(), 0664);
    EXPECT_EQ(SourcesRefusal(path),
              path + " may be written by others than its owner (fix: chmod go-w " + path + ")");
    EXPECT_NE(ReadSources(path).error.find("are not run"), std::string::npos);
    ::chmod(path.c_str(), 0644);
    ::chmod(dir.path().c_str(), 0777);
    EXPECT_EQ(SourcesRefusal(path), "its folder " + dir.path().string() +
                                        " may be written by others than its owner (fix: chmod "
                                        "go-w " +
                                        dir.path().string() + ")");
    ::chmod(dir.path().c_str(), 0700);
}

}  // namespace
}  // namespace vantrel::test
