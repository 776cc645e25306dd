// Start-up directory and settings.
#include "shell/startup_read.h"

#include <filesystem>
#include <system_error>

#include "db/database.h"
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

void ReadStartupSettings() {
    State().StartupFile.close();
    State().StartupFile.assign(std::string(StartupFileName));
    // The record goes into a local first, so a read that fails halfway never leaves partial values
    // in Settings.
    StartupSettings read;
    bool ok = State().StartupFile.open() && State().StartupFile.read(read);
    State().StartupFile.close();
    // Takes the result of a failed open or read away, so that no later check mistakes it for its
    // own.
    platform::takeIoResult();
    State().Settings = ok ? read : StartupSettings{};
}

}  // namespace vantrel
