// Report lines to the printer channel.
#include "reports/print_job.h"

#include <string_view>

#include "reports/history_format.h"

namespace vantrel {

namespace {
// The widest line of the message, so that its box fits an 80-column screen: a long file
// path or command would otherwise push the box's sides off the screen.
constexpr std::size_t kProblemLineWidth = 70;

// `text` as lines of at most kProblemLineWidth characters, each ended by a carriage return;
// a long line breaks after its last blank or slash that fits, or else at the width.
std::string wrappedLines(std::string_view text) {
    std::string out;
    while (text.size() > kProblemLineWidth) {
        std::size_t cut = text.find_last_of(" /", kProblemLineWidth - 1);
        cut = (cut == std::string_view::npos || cut == 0) ? kProblemLineWidth : cut + 1;
        std::string_view head = text.substr(0, cut);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        out.append(head);
        out.push_back('\r');
        text.remove_prefix(cut);
    }
    out.append(text);
    out.push_back('\r');
    return out;
}
}  // namespace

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
    const std::string head =
        "Vantrel could not print the report:\r" + wrappedLines(outcome.problem + ".") + "\r";
    if (outcome.byDefault) {
        // The problem names the command tried: say that it is the default and how to change it.
        return head +
               wrappedLines("VANTREL_PRINTER is not set: \"" +
                            std::string(platform::kDefaultPrintCommand) + "\" is the default.") +
               "Set it to a file path, or |command.\r";
    }
    // A box shows at most 255 characters: a path the problem already names is not repeated.
    const bool named = outcome.problem.find(outcome.destination) != std::string::npos;
    const std::string setting =
        "The printer setting is VANTREL_PRINTER" + (named ? "" : "=" + outcome.destination);
    return head + wrappedLines(setting) + "(a file path, or |command).\r";
}

}  // namespace vantrel
