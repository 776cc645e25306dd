// The command line of vantrel: `vantrel [-C DIR] COMMAND ...` runs one command without the menu
// program or a terminal and ends with its exit code.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/clock.h"

namespace vantrel::cli {

// The program's version as the About box and --version show it.
inline constexpr const char* kVersionText = "2.00";

// Every command the command line offers, in the order the help lists them.
const std::vector<CommandInfo>& Commands();

// Runs the command line `arguments` (the words after the program name, at least one); results
// go to `out`, messages to `err`. The command's session starts with `clock` (the machine's date
// unless a test gives a fixed one). Answers the exit code (command.h: kExitOk ... kExitBusy).
int RunCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
                   const platform::Clock& clock = platform::Clock{});

// What the completion scripts of bash, zsh and fish offer, read from the command table
// (`vantrel --completion-table`): one line per command, tab-separated: its name; its operands,
// blank-separated, each "-" (nothing to offer), "a,b,c" (these words), "ticker",
// "ticker+index", "file" or "dir", with "..." after it for one or more; its options, each
// "--name" for a flag or "--name=KIND" with KIND "-", "file", "dir", "ticker" or "form". A first
// line with the name "-" gives the options before a command.
std::string CompletionTable();

// The text of `vantrel --help` and of `vantrel COMMAND --help`.
std::string ProgramHelp();
std::string CommandHelp(const CommandInfo& command);

}  // namespace vantrel::cli
