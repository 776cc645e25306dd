// The command line under test: the real vantrel program run as a child without a terminal,
// over a small database in a temporary directory, with its stdout, stderr and exit code kept
// apart.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "db/dates.h"
#include "db/session.h"
#include "db/startup_settings.h"
#include "support/data_folder.h"

namespace vantrel::test {

struct CliRun {
    int exitCode = -1;  // -1 when it was killed or did not start
    std::string out;
    std::string err;
};

// A run's exit code and streams as a table case expects them: an empty `outHas` or `errHas`
// means that stream is empty, otherwise it holds the text; an error is one line.
inline void ExpectStreams(const CliRun& r, int exitCode, const std::string& outHas,
                          const std::string& errHas) {
    EXPECT_EQ(r.exitCode, exitCode) << r.err;
    if (outHas.empty()) {
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_NE(r.out.find(outHas), std::string::npos) << r.out;
    }
    if (errHas.empty()) {
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_NE(r.err.find(errHas), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

struct CliOptions {
    std::string workingDir;
    // nullopt removes the setting; the child starts from an empty environment plus these.
    std::map<std::string, std::optional<std::string>> environment;
    int timeoutMs = 20000;
    std::string stdinFile = "/dev/null";  // what the program reads as standard input
};

// Runs build/vantrel with `arguments` in a new session (no controlling terminal), stdin from
// the options' file (/dev/null unless told), with only PATH, HOME and the options' settings in its
// environment.
CliRun RunVantrel(const std::vector<std::string>& arguments, const CliOptions& options);

// The path of the program under test.
std::string VantrelProgram();

// The lock as another process would hold it: its own open folder, so that this process's own
// nesting does not count.
class ForeignHolder {
  public:
    explicit ForeignHolder(const std::string& folder);
    ~ForeignHolder() { release(); }
    ForeignHolder(const ForeignHolder&) = delete;
    ForeignHolder& operator=(const ForeignHolder&) = delete;
    void release();

  private:
    int fd_;
};

// A start folder holding startup.dat (DateFormat 0, data folder DATA/) and a data folder with
// the market index, BHM (three days of June 1993) and FCO (no prices yet).
class CliDatabase : public ::testing::Test, public DataFolder {
  protected:
    CliDatabase();

    // Runs vantrel in the start folder.
    CliRun run(const std::vector<std::string>& arguments,
               std::map<std::string, std::optional<std::string>> environment = {}) const;

    void writeSettings(std::uint16_t dateFormat) const;
    // user.def for comma-separated lines of ticker, YYYY-MM-DD date, high, low, close, volume.
    void writeTickerDateLayout() const;
    std::string start() const { return dir.path().string(); }

    static PriceRecord day(int d, double close) {
        return price(TwoDigits(static_cast<unsigned>(d)) + "-06-1993", MakeDateSerial(1993, 6, d),
                     close);
    }
    std::vector<PriceRecord> bhmDays{day(1, 20.0), day(2, 21.0), day(4, 22.5)};
};

// The command line run in this process (cli::RunCommandLine in the start folder), so that the
// file seam reaches it. Each test ends with the seam's hook and VANTREL_LOCK cleared; each
// command line runs in a fresh session of its own, and the menu's writers in `session`.
class InProcessCli : public CliDatabase {
  protected:
    void TearDown() override;
    Session session;
    // The exit code; what went to stderr in `err`.
    int runHere(const std::vector<std::string>& words, std::string& err) const;
};

}  // namespace vantrel::test
