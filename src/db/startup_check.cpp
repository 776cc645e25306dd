// StartupCheck and the first run's file work.
#include "db/startup_check.h"

#include <span>
#include <vector>

#include "db/countries.h"
#include "db/data_path_repair.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/prompts.h"
#include "db/record_io.h"
#include "db/safe_replace.h"
#include "db/sample_database.h"
#include "db/start_repairs.h"
#include "db/startup_location.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "db/writer_lock.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace vantrel {
namespace {

constexpr std::size_t kPathCapacity = StartupSettings::DataPathCapacity;
constexpr const char* kTerminating = "Cannot continue without start-up file.  Please check path...";
constexpr const char* kCannotLocate = "ERROR - Cannot locate index file!  Unable to continue...";

std::string joinDir(const std::string& dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    return (dir.back() == platform::DirSeparator ? dir : dir + platform::DirSeparator) +
           std::string(name);
}

// Normal start: the settings are there; make sure the index is.
StartupCheckResult checkExistingSetup(ProgramState& state) {
    // A file too short for its record holds no settings: that is named first, since the index
    // the settings would have located is missed next. The settings read at start stay.
    const platform::IoResult read = state.StartupFile.read(state.Settings);
    // Only the read can cost the settings: a closing that fails after it changes nothing.
    (void)state.StartupFile.close();
    CheckIO(state, read);
    // A relative data path is taken from the folder that holds startup.dat, where the first run
    // wrote it, also when the search found that file away from the current folder.
    const std::string settingsDir = SettingsFolder(state);
    state.Settings.DataPath = RepairedDataPath(state.Settings.DataPath, settingsDir);
    if (settingsDir != state.StartDir) {
        state.Settings.DataPath = DataPathFrom(state.Settings.DataPath, settingsDir);
    }
    BindIndexFile(state);
    const platform::IoResult opened = state.IndexFile.open();
    if (opened) {
        state.IndexFile.close();
        // What a crash cut short: a record appended, a stock deletion, an import's sort; left
        // to the next start while another program is changing the database. The data folder's
        // part is the caller's.
        (void)RepairIndexAtStart(state);
        return {StartupOutcome::Ready, true};
    }
    const std::string index = IndexFilePath(state);
    if (platform::fileExists(index) || platform::directoryExists(index)) {
        // The index is there but cannot be used (no access, a read-only medium, not a file):
        // no repair from "OLD.IDX" applies, and the cause is named before the program ends.
        ShowIOError(state, opened.code);
        prompt::ShowMessage(state.UserPrompts, kCannotLocate, "Fatal");
        return StartupOutcome::Terminate;
    }
    // Only a file is given back its name: a directory "OLD.IDX" is no index. The name is given
    // under the writers' lock, so that it is not taken from under another program's change.
    WriterLock lock(state.Writers);
    if (lock.acquire(DataPath(state), WriterLockWait()) != WriterLock::Outcome::Held) {
        prompt::ShowMessage(state.UserPrompts, kCannotLocate, "Fatal");
        return StartupOutcome::Terminate;
    }
    if (platform::fileExists(index)) return StartupOutcome::Ready;
    if (platform::fileKind(OldIndexFilePath(state)) != platform::FileKind::Regular ||
        !platform::renameFile(OldIndexFilePath(state), index)) {
        prompt::ShowMessage(state.UserPrompts, kCannotLocate, "Fatal");
        return StartupOutcome::Terminate;
    }
    return StartupOutcome::Ready;
}

// The data directory of the dialog's answer, without its final separator; the default one for
// an empty answer.
std::string chosenDataDirectory(ProgramState& state, std::string path) {
    path = platform::withHomeFolder(path);  // "~/stocks" as typed in a shell
    if (endsWithSeparator(path)) path.pop_back();
    if (path.empty()) path = joinDir(state.StartDir, "DATA").substr(0, kPathCapacity);
    return path;
}

// Enters or creates the directory. The stored path needs room for its final separator too, or
// every data file name would run into the directory's name. The caller's message names the
// failure, so the file layer's codes are dropped.
bool reachDataDirectory(const std::string& dir) {
    if (dir.size() >= kPathCapacity) return false;
    if (platform::changeDirectory(dir)) return true;
    if (platform::makeDirectory(dir)) return true;
    return false;
}

// Writes startup.dat whole, through a temporary file, as the last step of the first run: a
// run cut short before it leaves no settings, so the next start offers the first run again.
platform::IoResult writeSettings(ProgramState& state) {
    const auto bytes = state.Settings.encode();
    return replaceFileContents(StartupFilePath(state), bytes);
}

// The new stock.idx (the market-index entry alone, written whole) and the sample stocks; the
// first failure's result.
platform::IoResult writeNewDatabase(ProgramState& state) {
    BindIndexFile(state);
    // The old index is replaced whole next: one that is missing or cannot be removed changes
    // nothing of that, so its code is dropped.
    (void)state.IndexFile.erase();

    state.CurrentStock =
        StockEntry::padded(MarketIndexName(state.Settings.Country), MarketIndexTicker);
    const auto entry = state.CurrentStock.encode();
    if (platform::IoResult written = replaceFileContents(IndexFilePath(state), entry); !written) {
        return written;
    }
    return CreateSampleDatabase(state);
}

// The writers' lock on the new data folder, before the first run writes there; false after
// telling the user why it cannot be had.
bool lockFolder(const ProgramState& state, WriterLock& lock, const std::string& dir) {
    const WriterLock::Outcome outcome = lock.acquire(dir, WriterLockWait());
    const char* refusal = LockRefusalMessage(outcome);
    if (refusal == nullptr) return true;
    prompt::ShowMessage(state.UserPrompts, refusal, "Busy");
    return false;
}

// A folder shown in a box: a long one keeps its end, where its own name is.
std::string shownFolder(const std::string& folder) {
    constexpr std::size_t kShown = 60;
    if (folder.size() <= kShown) return folder;
    return "..." + folder.substr(folder.size() - (kShown - 3));
}

}  // namespace

std::string SettingsFolder(ProgramState& state) {
    return state.SettingsDir.empty() ? state.StartDir : state.SettingsDir;
}

std::string SettingsPlaceText(ProgramState& state) {
    return "The settings are kept in startup.dat in\r" + shownFolder(SettingsFolder(state)) +
           "\r\rTo use this database from any folder,\rmove startup.dat to " +
           ConfigStartupPlaceName() + ".\r";
}

std::string DefaultDataPath() {
    return joinDir(platform::currentDirectory(), "DATA").substr(0, kPathCapacity);
}

platform::IoResult RemovePreviousDatabase(const std::string& dataDir) {
    const std::string index = dataDir + std::string(IndexFileName);
    if (platform::fileKind(index) == platform::FileKind::Missing)
        return platform::ioSucceeded(index);
    std::vector<std::uint8_t> bytes;
    if (platform::IoResult read = readRepairedFile(index, StockEntry::Size, bytes); !read) {
        return read;
    }
    // A file already missing is no failure: its code is dropped.
    const auto erase = [](const std::string& name) {
        platform::IoResult erased = platform::eraseFile(name);
        if (erased.code != platform::io::FileNotFound) return erased;
        return platform::ioSucceeded(name);
    };
    for (const StockEntry& entry : decodeAll<StockEntry>(bytes)) {
        if (!NamesFileInDataFolder(entry.Ticker)) continue;
        if (platform::IoResult erased = erase(PriceFileNameIn(dataDir, entry.Ticker)); !erased) {
            return erased;
        }
    }
    return erase(index);
}

StartupOutcome RunStartupCheck(ProgramState& state) {
    const StartupCheckResult result = RunStartupCheckBeforeFirstScreen(state);
    if (result.dataFolderRepairsDue) (void)RepairDataFolderAtStart(state);
    return result.outcome;
}

StartupCheckResult RunStartupCheckBeforeFirstScreen(ProgramState& state) {
    for (;;) {
        const std::string settingsFile = StartupFilePath(state);
        state.StartupFile.assign(settingsFile);
        const platform::IoResult opened = state.StartupFile.open();
        if (opened) return checkExistingSetup(state);
        if (platform::fileExists(settingsFile) || platform::directoryExists(settingsFile)) {
            // The settings are there but cannot be used (no access, not a file). They are not
            // missing, so the first run, which destroys the database in the path typed, is
            // not offered: the cause is named and the program ends.
            ShowIOError(state, opened.code);
            prompt::ShowMessage(state.UserPrompts, kTerminating, "Terminating");
            return StartupOutcome::Terminate;
        }

        if (!prompt::AskYesNo(state.UserPrompts,
                              "Cannot find startup file \"STARTUP.DAT\" - create it?",
                              "Question") ||
            !prompt::AskYesNo(state.UserPrompts,
                              "This will DESTROY any previous database - continue anyway?",
                              "Warning")) {
            prompt::ShowMessage(state.UserPrompts, kTerminating, "Terminating");
            return StartupOutcome::Terminate;
        }

        StartupDetails defaults{DefaultDataPath(), 0};
        StartupDetails chosen =
            prompt::SetStartupDetails(state.UserPrompts, defaults).value_or(defaults);
        state.Settings.Country = chosen.Country;
        const std::string dir = chosenDataDirectory(state, chosen.Path.substr(0, kPathCapacity));
        state.Settings.ColourChoice = 0;

        if (!reachDataDirectory(dir)) {
            prompt::ShowMessage(state.UserPrompts, "Unable to find/create the requested data path",
                                "Disk Error");
            continue;
        }
        // Back in the start directory first: a data path typed relative to it names the old
        // database's files from there, not from inside the data directory. A start directory
        // that has gone (removed meanwhile) is reported and the details asked for again, since
        // a relative data path would then name files of the wrong folder.
        if (!CheckIO(state, platform::changeDirectory(state.StartDir))) continue;
        // Another program could still be at work on an old database in the folder.
        WriterLock lock(state.Writers);
        if (!lockFolder(state, lock, dir)) continue;
        if (!CheckIO(state, RemovePreviousDatabase(joinDir(dir, "")))) continue;

        state.Settings.DataPath = joinDir(dir, "");
        state.Settings.SortOrder = 'N';
        state.Settings.DateFormat = DateFormatForCountry(state.Settings.Country);
        // The database first, the settings last. A folder that cannot be written is named by
        // its cause and the settings are asked for again, nothing written to startup.dat.
        platform::IoResult written = writeNewDatabase(state);
        if (written) written = writeSettings(state);
        if (!CheckIO(state, written)) continue;
        prompt::ShowMessage(state.UserPrompts, SettingsPlaceText(state), "Information");
        return StartupOutcome::Ready;
    }
}

}  // namespace vantrel
