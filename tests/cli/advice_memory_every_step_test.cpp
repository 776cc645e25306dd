// The advice memory, written by `vantrel advice --changed`, failed and killed at every file step
// (support/every_step.h): the old memory or the new one is left once the next command has
// started, and a failure is reported.
#include <filesystem>
#include <sstream>

#include "cli/advice_memory.h"
#include "cli/command_line.h"
#include "cli_fixture.h"
#include "db/program_state.h"
#include "support/every_step.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

class AdviceMemoryEveryStep : public CliDatabase, public EveryStepHarness {
  protected:
    void TearDown() override { platform::setFileOpHook({}); }
    std::string root() const override { return start(); }
    void writeDatabase() override {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        writeSettings(0);
        writeIndex({StockEntry::padded("FTSE 100", "######"),
                    StockEntry::padded("Big Hill Mining Co.", "BHM"),
                    StockEntry::padded("Flounder Corporation", "FCO")});
        writePrices("BHM", bhmDays);
        // What an earlier run remembered: FCO was not there yet.
        writeFileBytes(dataDir + std::string(cli::AdviceMemoryFileName),
                       std::string(cli::AdviceMemoryHeader) + "\nBHM,SELL\n");
        err.clear();
    }
    // The command line in the start folder, and back again.
    int runHere(const std::vector<std::string>& words) {
        ScopedCwd in(dir.path());
        std::ostringstream out, errors;
        const int code = cli::RunCommandLine(words, out, errors);
        err += errors.str();
        return code;
    }
    // The next command's start makes the start's repairs; `stocks` reads the database whole.
    bool nextStartWorks() override {
        std::string kept;
        std::swap(kept, err);
        const bool works = runHere({"stocks"}) == 0;
        std::swap(kept, err);
        return works;
    }
    // A run that goes well says nothing on stderr; every failure says why there.
    bool failureReported() const override { return err.find("vantrel: ") != std::string::npos; }

    std::string err;
};

TEST_F(AdviceMemoryEveryStep, TheMemoryIsTheOldOrTheNewOneAfterAFailureOrAKillAtEveryStep) {
    const Tally t = checkEveryStep({"advice --changed", [this] {
                                        (void)runHere({"advice", "--changed"});
                                    }});
    EXPECT_GT(t.steps, 3);
}

}  // namespace
}  // namespace vantrel::test
