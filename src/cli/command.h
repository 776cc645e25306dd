// What every command of the command line is made of: its description for the parser and the
// help text, and the function that runs it with the streams it reports on.
#pragma once

#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "db/session.h"

namespace vantrel::cli {

// Exit codes, as other command-line tools give them: done; the command was tried and failed;
// the command line cannot be used; `advice --changed` found a change; the database was busy
// (another writer held the lock past the wait: try again later, the value of EX_TEMPFAIL).
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitChanged = 3;
inline constexpr int kExitBusy = 75;

inline constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

// The streams a command writes to, with the two ways to fail.
class CommandIo {
  public:
    CommandIo(std::ostream& out, std::ostream& err, std::string command)
        : out(out), err(err), command_(std::move(command)) {}

    std::ostream& out;
    std::ostream& err;

    // "vantrel: TEXT (see vantrel COMMAND --help)", exit code kExitUsage.
    int usage(const std::string& text) const;
    // "vantrel: TEXT", exit code kExitFailed.
    int failed(const std::string& text) const;
    // The database-busy message, exit code kExitBusy.
    int busy() const;
    // "vantrel: TEXT" for another reason the lock could not be had, exit code kExitBusy.
    int busy(const std::string& text) const;

  private:
    std::string command_;
};

struct CommandInfo {
    std::string name;                  // "add-price"
    std::string synopsis;              // what follows the name in the usage line
    std::string summary;               // one line for the command list
    std::vector<std::string> details;  // further lines of COMMAND --help
    std::vector<OptionInfo> options;
    std::size_t leastOperands = 0;
    std::size_t mostOperands = 0;
    int (*run)(Session& session, const Invocation& invocation, CommandIo& io) = nullptr;
    // Its TICKER operand may also be the market index ("index"), which completion offers.
    bool marketIndexOperand = false;
};

}  // namespace vantrel::cli
