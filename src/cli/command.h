// What every command of the command line is made of: its description for the parser and the
// help text, and the function that runs it with the streams it reports on.
#pragma once

#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace vantrel::cli {

// Exit codes: done, the line could not be used, the command was tried and failed.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFailed = 2;
// The database is busy: the writers' lock was held by another program past the wait, or could
// not be taken at all (the usual code for "try again later").
inline constexpr int kExitBusy = 75;

inline constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

// The streams a command writes to, with the two ways to fail.
class CommandIo {
  public:
    CommandIo(std::ostream& out, std::ostream& err, std::string command)
        : out(out), err(err), command_(std::move(command)) {}

    std::ostream& out;
    std::ostream& err;

    // "vantrel: TEXT (see vantrel COMMAND --help)", exit code 1.
    int usage(const std::string& text) const;
    // "vantrel: TEXT", exit code 2.
    int failed(const std::string& text) const;
    // "vantrel: TEXT", exit code 75.
    int busy(const std::string& text) const;

  private:
    std::string command_;
};

struct CommandSpec {
    std::string name;                  // "add-price"
    std::string synopsis;              // what follows the name in the usage line
    std::string summary;               // one line for the command list
    std::vector<std::string> details;  // further lines of COMMAND --help
    std::vector<OptionSpec> options;
    std::size_t leastOperands = 0;
    std::size_t mostOperands = 0;
    int (*run)(const Invocation& invocation, CommandIo& io) = nullptr;
};

}  // namespace vantrel::cli
