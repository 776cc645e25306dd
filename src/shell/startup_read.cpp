// Start-up directory and settings.
#include "shell/startup_read.h"

#include "db/database.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel {

std::string CurrentDirectoryForStart() {
    return platform::currentDirectory();
}

void ReadStartupSettings() {
    StartupFile.close();
    StartupFile.assign(std::string(StartupFileName));
    StartupSettings read;
    bool ok = StartupFile.open() && StartupFile.read(read);
    StartupFile.close();
    platform::takeIoResult();
    Settings = ok ? read : StartupSettings{};
}

}  // namespace vantrel
