// Reading the global options, choosing the command, and the help texts.
#include "cli/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

#include "cli/commands.h"
#include "cli/output_format.h"
#include "db/database.h"
#include "db/prompts.h"
#include "db/writer_lock.h"

namespace vantrel::cli {
namespace {

constexpr const char* kProgram = "vantrel";

// The commands by name, in the order of the help. A command's description is made only when
// it is asked for: a run makes the one it runs, not the whole table (which the help and the
// completion scripts take, through Commands()).
struct CommandEntry {
    std::string_view name;
    CommandInfo (*describe)();
};

constexpr CommandEntry kCommandEntries[] = {
    {"stocks", StocksCommandInfo},
    {"history", HistoryCommandInfo},
    {"advice", AdviceCommandInfo},
    {"add-price", AddPriceCommandInfo},
    {"import", ImportCommandInfo},
    {"fetch", FetchCommandInfo},
    {"chart", ChartCommandInfo},
    {"paths", PathsCommandInfo},
    // Changes to the data, beyond adding prices.
    {"set-price", SetPriceCommandInfo},
    {"delete-price", DeletePriceCommandInfo},
    {"set-index", SetIndexCommandInfo},
    {"add-stock", AddStockCommandInfo},
    {"delete-stock", DeleteStockCommandInfo},
    {"sort-order", SortOrderCommandInfo},
    {"split", SplitCommandInfo},
    {"check", CheckCommandInfo},
    {"export", ExportCommandInfo},
    {"backup", BackupCommandInfo},
};

std::optional<CommandInfo> findCommand(const std::string& name) {
    for (const CommandEntry& entry : kCommandEntries) {
        if (entry.name == name) return entry.describe();
    }
    return std::nullopt;
}

int usageError(std::ostream& err, const std::string& text) {
    err << kProgram << ": " << EscapedControls(text) << " (see " << kProgram << " --help)\n";
    return kExitUsage;
}

// Messages of the database layer (an I/O error, a damaged file) come out as one line on
// stderr; its questions are answered No and its wait boxes show nothing.
Prompts promptsToStream(std::ostream& err) {
    Prompts prompts;
    prompts.showMessage = [&err](const std::string& text, const std::string&) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\r', ' ');
        err << kProgram << ": " << EscapedControls(line) << "\n";
    };
    return prompts;
}

// True when --help stands among the words before any "--": it wins over every other word.
bool asksForHelp(std::span<const std::string> words) {
    // The words are not matched to options here, so in "--from --help" the second word asks for
    // help and is not taken as a date.
    for (const std::string& w : words) {
        if (w == "--") return false;
        if (w == "--help" || w == "-h") return true;
    }
    return false;
}

int runCommand(const CommandInfo& command, std::span<const std::string> words, std::ostream& out,
               std::ostream& err, const platform::Clock& clock) {
    CommandIo io(out, err, command.name);
    if (asksForHelp(words)) {
        out << CommandHelp(command);
        return kExitOk;
    }
    ParsedWords parsed = ParseWords(words, command.options);
    if (!parsed.error.empty()) return io.usage(parsed.error);
    const std::size_t n = parsed.invocation.operands.size();
    if (n < command.leastOperands) return io.usage("missing arguments: " + command.synopsis);
    if (n > command.mostOperands) {
        return io.usage("too many arguments: " + parsed.invocation.operands[command.mostOperands]);
    }
    // Each command runs in a session of its own, fresh, and is ended once here.
    Session session;
    session.State.UserPrompts = promptsToStream(err);
    session.Clock = clock;
    const int code = command.run(session, parsed.invocation, io);
    session.endCommand();
    return code;
}

}  // namespace

int CommandIo::usage(const std::string& text) const {
    err << kProgram << ": " << EscapedControls(text) << " (see " << kProgram << " " << command_
        << " --help)\n";
    return kExitUsage;
}

int CommandIo::failed(const std::string& text) const {
    std::string line = text;
    std::replace(line.begin(), line.end(), '\r', ' ');
    // A box text's closing line break would leave a blank at the end of the line.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    err << kProgram << ": " << EscapedControls(line) << "\n";
    return kExitFailed;
}

int CommandIo::busy() const {
    return busy(DatabaseBusyMessage);
}

int CommandIo::busy(const std::string& text) const {
    (void)failed(text);
    return kExitBusy;
}

const std::vector<CommandInfo>& Commands() {
    // A new command joins kCommandEntries (and commands.h); the help, the manual's list and the
    // completion scripts take the names and options from this table.
    static const std::vector<CommandInfo> commands = [] {
        std::vector<CommandInfo> all;
        for (const CommandEntry& entry : kCommandEntries) all.push_back(entry.describe());
        return all;
    }();
    return commands;
}

std::string ProgramHelp() {
    std::ostringstream text;
    text << "Usage: vantrel [-m|--no-mouse]          start the menu program\n"
            "       vantrel [-C DIR] COMMAND [ARGUMENTS...]\n"
            "       vantrel COMMAND --help | --help | --version\n"
            "\n"
            "Commands:\n";
    for (const CommandInfo& c : Commands()) {
        std::string head = "  " + c.name;
        head.resize(std::max<std::size_t>(head.size() + 2, 14), ' ');
        text << head << c.summary << "\n";
    }
    text << "\n"
            "Options:\n"
            "  -C DIR        change to DIR first: the database is the one its startup.dat names\n"
            "  --help        show this text; COMMAND --help shows the command's own\n"
            "  --version     show the version\n"
            "\n"
            "Dates are typed as YYYY-MM-DD or in the database's date format (DD-MM-YYYY or\n"
            "MM-DD-YYYY). Exit codes: 0 done, 1 the command failed, 2 the command line cannot be\n"
            "used, 3 advice --changed found a change, 75 the database is busy (try again later).\n"
            "\n"
            "The menu program takes -m or --no-mouse (or VANTREL_MOUSE=off) to leave the mouse\n"
            "to the terminal, so that its own selection and paste work. startup.dat is looked\n"
            "for in the current folder, $VANTREL_HOME, then $XDG_CONFIG_HOME/vantrel\n"
            "(~/.config/vantrel). See also vantrel(1) and vantrel(5).\n";
    return text.str();
}

std::string CommandHelp(const CommandInfo& command) {
    std::ostringstream text;
    text << "Usage: vantrel [-C DIR] " << command.name;
    if (!command.synopsis.empty()) text << " " << command.synopsis;
    std::string summary = command.summary;
    if (!summary.empty()) summary[0] = static_cast<char>(std::toupper(summary[0]));
    text << "\n\n" << summary << ".\n";
    for (const std::string& line : command.details) text << line << "\n";
    if (!command.options.empty()) {
        text << "\nOptions:\n";
        for (const OptionInfo& o : command.options) {
            std::string head = "  " + o.name;
            if (!o.valueName.empty()) head += " " + o.valueName;
            head.resize(std::max<std::size_t>(head.size() + 2, 18), ' ');
            text << head << o.meaning << "\n";
        }
    }
    return text.str();
}

int RunCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
                   const platform::Clock& clock) {
    std::size_t at = 0;
    std::string directory;
    bool directoryGiven = false;
    while (at < arguments.size()) {
        const std::string& word = arguments[at];
        if (word == "--help" || word == "-h") {
            out << ProgramHelp();
            return kExitOk;
        }
        if (word == "--completion-table") {
            out << CompletionTable();
            return kExitOk;
        }
        if (word == "--version" || word == "-V") {
            out << kProgram << " " << kVersionText << "\n";
            return kExitOk;
        }
        if (word == "-C") {
            if (at + 1 >= arguments.size()) return usageError(err, "option -C needs a folder");
            if (directoryGiven) return usageError(err, "option -C given twice");
            directory = arguments[at + 1];
            directoryGiven = true;
            at += 2;
            continue;
        }
        if (word.rfind("-C", 0) == 0 && word.size() > 2) {
            if (directoryGiven) return usageError(err, "option -C given twice");
            directory = word.substr(2);
            directoryGiven = true;
            ++at;
            continue;
        }
        if (!word.empty() && word[0] == '-') return usageError(err, "unknown option " + word);
        break;
    }
    if (at >= arguments.size()) return usageError(err, "no command given");
    const std::optional<CommandInfo> command = findCommand(arguments[at]);
    if (!command) return usageError(err, "unknown command " + arguments[at]);

    const std::span<const std::string> words = arguments.subspan(at + 1);
    if (directoryGiven && !asksForHelp(words)) {
        if (directory.empty() || ::chdir(directory.c_str()) != 0) {
            const int cause = directory.empty() ? ENOENT : errno;
            err << kProgram << ": cannot change to the folder " << directory << ": "
                << std::strerror(cause) << "\n";
            return kExitFailed;
        }
        // A folder named on the line is the database's own: the search for startup.dat
        // elsewhere would quietly give another one.
        struct stat st {};
        if (::lstat(std::string(StartupFileName).c_str(), &st) != 0) {
            err << kProgram << ": the folder " << directory
                << " holds no startup.dat (-C names the folder of a database)\n";
            return kExitFailed;
        }
    }
    return runCommand(*command, words, out, err, clock);
}

}  // namespace vantrel::cli
