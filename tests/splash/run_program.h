// Runs a program as a child process with changed environment settings, without a
// controlling terminal, and collects its exit code and console output.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::test {

struct ProgramRun {
    int exitCode = -1;   // -1 when it was killed or did not start
    std::string output;  // standard output and standard error together
    bool timedOut = false;
};

struct ProgramOptions {
    std::string workingDir;
    // nullopt removes the setting from the child's environment.
    std::map<std::string, std::optional<std::string>> environment;
    int timeoutMs = 20000;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramOptions& options);

// Runs a shell command line; true when it ended with 0.
bool Shell(const std::string& commandLine);

}  // namespace vantrel::test
