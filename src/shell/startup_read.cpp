// Start-up directory and settings.
#include "shell/startup_read.h"

#include <filesystem>
#include <system_error>

#include "db/database.h"
#include "db/startup_location.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {

std::string CurrentDirectoryForStart() {
    return platform::currentDirectory();
}

// The error_code form reports failure through ec instead of throwing, so a removed directory
// simply gives false.
bool StartDirectoryKnown() {
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    return !ec && !here.empty();
}

std::string SettingsDirectoryForStart(const std::string& startDir) {
    const std::optional<StartupPlace> place = FindStartupPlace(StartupSearchPlaces(startDir));
    return place ? place->folder : startDir;
}

void ReadStartupSettings(ProgramState& state, const std::string& folder) {
    state.StartupFile.close();
    state.StartupFile.assign(folder.empty()
                                 ? std::string(StartupFileName)
                                 : withTrailingSeparator(folder) + std::string(StartupFileName));
    StartupSettings read;
    bool ok = state.StartupFile.open() && state.StartupFile.read(read);
    state.StartupFile.close();
    state.Settings = ok ? read : StartupSettings{};
}

}  // namespace vantrel
