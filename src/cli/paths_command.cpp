// `vantrel paths`: which startup.dat, data folder, help file and user.def are in use, for a
// user who wonders which database a command would work on.
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/output_format.h"
#include "db/user_layout.h"
#include "platform/directory.h"
#include "platform/program_files.h"

namespace vantrel::cli {
namespace {

const std::vector<Field> kPathFields = {
    {"startup", FieldType::Text},     {"found_in", FieldType::Text},
    {"data_folder", FieldType::Text}, {"help_file", FieldType::Text},
    {"user_def", FieldType::Text},    {"user_def_exists", FieldType::Boolean}};

Cell textOrMissing(const std::string& text) {
    return text.empty() ? Cell::Missing(FieldType::Text) : Cell::Text(text);
}

int runPaths(Session&, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    const SettingsReading reading = ReadSettingsInUse();
    const std::string helpFile = platform::findHelpFile("stock.hlp", platform::programDirectory());
    const std::string dataDir = reading.settings ? reading.dataDir : std::string();
    const std::string userDef = dataDir.empty() ? std::string() : dataDir + UserLayoutFileName;
    const bool userDefThere = !userDef.empty() && platform::fileExists(userDef);

    if (format.format != OutputFormat::Text) {
        const Cell values[] = {textOrMissing(reading.place ? reading.settingsFile : std::string()),
                               textOrMissing(reading.place ? reading.place->name : std::string()),
                               textOrMissing(dataDir),
                               textOrMissing(helpFile),
                               textOrMissing(userDef),
                               Cell::Boolean(userDefThere)};
        WriteSummary(io.out, format.format, kPathFields, values);
        return kExitOk;
    }
    // Names from the settings and the environment cannot act on the terminal.
    const auto line = [&](const std::string& head, const std::string& text) {
        io.out << head << EscapedControls(text) << "\n";
    };
    if (reading.place) {
        line("startup.dat   ", reading.settingsFile + " (" + reading.place->name + ")");
    } else {
        std::string looked = "none; looked in";
        for (const StartupPlace& p : reading.searched) {
            looked +=
                (&p == &reading.searched.front() ? " " : ", ") + p.name + " (" + p.folder + ")";
        }
        line("startup.dat   ", looked);
    }
    if (!reading.settings && reading.place) line("              ", reading.error);
    line("data folder   ",
         dataDir.empty() ? "none"
                         : dataDir + (platform::directoryExists(dataDir) ? "" : " (not there)"));
    line("help file     ", helpFile.empty() ? "none found" : helpFile);
    line("user.def      ",
         userDef.empty() ? "none" : userDef + (userDefThere ? "" : " (not there yet)"));
    return kExitOk;
}

}  // namespace

CommandInfo PathsCommandInfo() {
    return CommandInfo{
        .name = "paths",
        .synopsis = "[--format FORM]",
        .summary = "show which startup.dat, data folder, help file and user.def are in use",
        .details = {"startup.dat is looked for in the current folder, then in $VANTREL_HOME, then",
                    "in $XDG_CONFIG_HOME/vantrel (~/.config/vantrel). Fields of the other forms:",
                    "startup, found_in, data_folder, help_file, user_def (null when there is",
                    "none), user_def_exists."},
        .options = {FormatOption(), CsvOption()},
        .leastOperands = 0,
        .mostOperands = 0,
        .run = runPaths,
    };
}

}  // namespace vantrel::cli
