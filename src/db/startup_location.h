// Where the settings file startup.dat is looked for, so that the menu program and the commands
// find one database from any folder: the current folder first, then $VANTREL_HOME, then
// $XDG_CONFIG_HOME/vantrel (by default ~/.config/vantrel).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

struct StartupPlace {
    std::string folder;  // without a separator at its end
    std::string name;    // how the manual names the place: "the current folder", "$VANTREL_HOME"
};

// The places in the order they are looked in; a setting that is not set (or, for
// XDG_CONFIG_HOME, not a full path) gives no place of its own. `currentFolder` comes first.
std::vector<StartupPlace> StartupSearchPlaces(const std::string& currentFolder);

// The first place whose startup.dat exists (as anything: one that cannot be read is still the
// one in use, and is reported as such); none when no place holds one.
std::optional<StartupPlace> FindStartupPlace(const std::vector<StartupPlace>& places);

// The folder where a new user of the program would keep startup.dat to use it from
// anywhere: $XDG_CONFIG_HOME/vantrel, or ~/.config/vantrel.
std::string ConfigStartupFolder();
// How the manual names that folder: "$XDG_CONFIG_HOME/vantrel" or "~/.config/vantrel".
std::string ConfigStartupPlaceName();

// `path` read from a startup.dat in `settingsFolder`: a relative data path is taken from that
// folder, as it was when the first run wrote it there. A full path stays as it is.
std::string DataPathFrom(const std::string& path, const std::string& settingsFolder);

}  // namespace vantrel
