// Report lines to the printer channel.
#include "reports/print_job.h"

#include "reports/history_format.h"

namespace vantrel {

platform::PrintOutcome printLines(const std::vector<std::string>& lines) {
    platform::Printer printer;
    for (const std::string& line : lines) {
        if (line == kFormFeedLine)
            printer.formFeed();
        else
            printer.writeLine(line);
    }
    return printer.endJob();
}

std::string printProblemText(const platform::PrintOutcome& outcome) {
    return "Vantrel could not print the report:\r" + outcome.problem +
           ".\r\rThe printer setting is VANTREL_PRINTER=" + outcome.destination +
           "\r(a file path, or |command).\r";
}

}  // namespace vantrel
