// The printer channel, sent to a file or a command by VANTREL_PRINTER.
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel::platform {
namespace {

class PrinterTest : public ::testing::Test {
  protected:
    void TearDown() override { ::unsetenv("VANTREL_PRINTER"); }
    test::TempDir dir;
};

TEST_F(PrinterTest, LinesAndPagesGoToTheFileEndedByCrLf) {
    ::setenv("VANTREL_PRINTER", (dir.prefix() + "lpt1.txt").c_str(), 1);
    {
        // There is no endJob here: leaving the block ends the job, and its output must be in the
        // file before the second one adds to it.
        Printer p;
        p.writeLine("Page 1");
        p.formFeed();
    }
    Printer second;  // a later job adds to the same file
    second.writeLine("again");
    second.endJob();
    // The form feed goes out as a line of its own, so it is followed by CR LF too.
    EXPECT_EQ(dir.read("lpt1.txt"), "Page 1\r\n\f\r\nagain\r\n");
}

TEST_F(PrinterTest, APipeCommandReceivesTheLines) {
    ::setenv("VANTREL_PRINTER", ("|cat > '" + dir.prefix() + "piped.txt'").c_str(), 1);
    Printer p;
    p.writeLine("through the pipe");
    p.endJob();
    // The file is read straight after endJob, so the command must have finished by the time that
    // call returns.
    EXPECT_EQ(dir.read("piped.txt"), "through the pipe\r\n");
}

// A job whose destination cannot be opened drops its lines and tells so at its end; the printer
// is then ready for the next job.
TEST_F(PrinterTest, AJobThatCannotBeOpenedDropsItsLinesAndTheNextJobPrints) {
    ::setenv("VANTREL_PRINTER", (dir.prefix() + "nodir/lpt1.txt").c_str(), 1);
    Printer p;
    p.writeLine("dropped");
    p.formFeed();
    const PrintOutcome failed = p.endJob();
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(dir.exists("nodir"));

    ::setenv("VANTREL_PRINTER", (dir.prefix() + "lpt1.txt").c_str(), 1);
    p.writeLine("kept");
    EXPECT_TRUE(p.endJob().ok());
    EXPECT_EQ(dir.read("lpt1.txt"), "kept\r\n");
}

TEST_F(PrinterTest, TheEndOfAJobTellsWhetherTheOutputArrived) {
    struct Case {
        std::string destination;
        std::string problem;  // "" when the job arrived
    };
    const Case cases[] = {
        {dir.prefix() + "paper.txt", ""},
        {"|cat > /dev/null", ""},
        {"|no-such-printer-command-here",
         "the command \"no-such-printer-command-here\" could not be started"},
        {"|cat > /dev/null; exit 3",
         "the command \"cat > /dev/null; exit 3\" ended with exit status 3"},
        {dir.prefix() + "nodir/paper.txt",
         "the file \"" + dir.prefix() + "nodir/paper.txt\" cannot be opened"},
    };
    for (const Case& c : cases) {
        ::setenv("VANTREL_PRINTER", c.destination.c_str(), 1);
        Printer p;
        // More than a pipe holds, so a command that is gone meets a closed pipe.
        for (int i = 0; i < 2000; ++i) p.writeLine(std::string(60, 'x'));
        p.formFeed();
        const PrintOutcome outcome = p.endJob();
        EXPECT_EQ(outcome.destination, c.destination);
        EXPECT_EQ(outcome.ok(), c.problem.empty()) << c.destination << ": " << outcome.problem;
        EXPECT_EQ(outcome.problem.substr(0, c.problem.size()), c.problem);
    }
    EXPECT_EQ(dir.read("paper.txt").size(), 2000u * 62 + 3);
    // A job that printed nothing ends well and opens nothing.
    ::setenv("VANTREL_PRINTER", "|no-such-printer-command-here", 1);
    Printer idle;
    EXPECT_TRUE(idle.endJob().ok());
}

TEST(PrinterDestination, DefaultsToTheSpooler) {
    ::unsetenv("VANTREL_PRINTER");
    // The default is itself a command, marked by the pipe sign like those in the variable.
    EXPECT_EQ(Printer::destination(), "|lp");
}

}  // namespace
}  // namespace vantrel::platform
