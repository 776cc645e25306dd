// The command line's today is the clock its run is given: a fixed date reaches the date checks
// and the default end of a span of dates.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/command_line.h"
#include "cli_fixture.h"
#include "platform/clock.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

TEST_F(InProcessCli, TheCommandsTodayIsTheClockOfTheirRun) {
    ScopedCwd in(dir.path());
    const platform::Clock june2 = platform::Clock::FixedAt(1993, 6, 2);
    const platform::Clock machine;
    struct Case {
        const char* what;
        std::vector<std::string> words;
        const platform::Clock& clock;
        int exitCode;
        std::string out, errHas;
    };
    const std::string header = "date,high,low,close,volume\n";
    const Case cases[] = {
        {"a day after the fixed today is refused",
         {"history", "BHM", "--to", "1993-06-04"},
         june2,
         cli::kExitUsage,
         "",
         "--to: the date 1993-06-04 is after today"},
        {"the span ends at the fixed today",
         {"history", "BHM", "--csv"},
         june2,
         cli::kExitOk,
         header + "1993-06-01,21,19,20,100\n1993-06-02,22,20,21,100\n",
         ""},
        {"the machine's date is long after the prices",
         {"history", "BHM", "--to", "1993-06-04", "--csv"},
         machine,
         cli::kExitOk,
         header +
             "1993-06-01,21,19,20,100\n1993-06-02,22,20,21,100\n1993-06-04,23.5,21.5,22.5,100\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCommandLine(c.words, out, err, c.clock), c.exitCode) << err.str();
        EXPECT_EQ(out.str(), c.out);
        EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace vantrel::test
