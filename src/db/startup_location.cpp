// Looking for startup.dat.
#include "db/startup_location.h"

#include <sys/stat.h>

#include <cstdlib>

#include "db/database.h"
#include "platform/directory.h"

namespace vantrel {
namespace {

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string withoutFinalSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// XDG_CONFIG_HOME counts only as an absolute path; a relative value is ignored.
bool xdgConfigSet() {
    const std::string config = setting("XDG_CONFIG_HOME");
    return !config.empty() && config[0] == '/';
}

}  // namespace

std::string ConfigStartupPlaceName() {
    return xdgConfigSet() ? "$XDG_CONFIG_HOME/vantrel" : "~/.config/vantrel";
}

std::string ConfigStartupFolder() {
    if (xdgConfigSet()) return withoutFinalSeparator(setting("XDG_CONFIG_HOME")) + "/vantrel";
    const std::string home = setting("HOME");
    if (home.empty()) return {};
    return withoutFinalSeparator(home) + "/.config/vantrel";
}

std::vector<StartupPlace> StartupSearchPlaces(const std::string& currentFolder) {
    std::vector<StartupPlace> places = {
        {withoutFinalSeparator(currentFolder), "the current folder"}};
    const std::string home = setting("VANTREL_HOME");
    if (!home.empty()) {
        // Kept in full: the program may change its folder while it runs.
        std::string folder = platform::withHomeFolder(home);
        if (folder[0] != '/') folder = DataPathFrom(folder, currentFolder);
        places.push_back({withoutFinalSeparator(folder), "$VANTREL_HOME"});
    }
    const std::string config = ConfigStartupFolder();
    if (!config.empty()) places.push_back({config, ConfigStartupPlaceName()});
    return places;
}

std::optional<StartupPlace> FindStartupPlace(const std::vector<StartupPlace>& places) {
    for (const StartupPlace& place : places) {
        const std::string file = (place.folder == "/" ? std::string() : place.folder) + "/" +
                                 std::string(StartupFileName);
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0) return place;
    }
    return std::nullopt;
}

std::string DataPathFrom(const std::string& path, const std::string& settingsFolder) {
    if (path.empty() || path[0] == '/' || settingsFolder.empty()) return path;
    return (settingsFolder == "/" ? std::string() : settingsFolder) + "/" + path;
}

}  // namespace vantrel
