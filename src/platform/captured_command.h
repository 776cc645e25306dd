// Running an outside command through /bin/sh -c with its output kept: standard output whole (up
// to a limit), the first line of its error output, its exit status, and a time limit after
// which it and every process it started in its group are killed.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::platform {

struct CapturedRun {
    bool started = false;         // false: no shell could be started (the reason in `errorLine`)
    bool timedOut = false;        // killed at the time limit
    bool outputTooLarge = false;  // killed for printing more than the limit
    int exitStatus = -1;          // 0 to 255 when it ended by itself; -1 otherwise
    int signal = 0;               // the signal that ended it, when one did
    std::string output;           // its standard output
    std::string errorLine;        // the first non-empty line of its error output, cut to 200 bytes
};

// Runs `command` with standard input from /dev/null in a process group of its own, with the
// variables of `environment` (name, value) added to its environment.
CapturedRun RunCapturedCommand(
    const std::string& command, std::chrono::milliseconds timeLimit, std::size_t outputLimit,
    const std::vector<std::pair<std::string, std::string>>& environment = {});

}  // namespace vantrel::platform
