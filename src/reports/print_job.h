// Sending a report's lines to the printer channel, and the message for a job that did not
// reach its destination.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace vantrel {

// Writes every line with CR LF; a form feed line ("\f") becomes a page end.
platform::PrintOutcome printLines(const std::vector<std::string>& lines);

// The text of a failed job, naming the program, what went wrong and the setting.
std::string printProblemText(const platform::PrintOutcome& outcome);
inline constexpr const char* kPrintProblemTitle = "Printer Error";

}  // namespace vantrel
