// Mending of the data path read from startup.dat.
#include "db/data_path_repair.h"

#include "db/database.h"
#include "db/startup_settings.h"
#include "platform/directory.h"

namespace vantrel {

// Mends the path in an order that matters: cut at the first zero byte, put in the default if
// nothing is left, then add a missing separator.
std::string RepairedDataPath(std::string path, const std::string& startDir) {
    constexpr std::size_t capacity = StartupSettings::DataPathCapacity;
    if (std::size_t zero = path.find('\0'); zero != std::string::npos) path.resize(zero);
    if (path.empty()) {
        path = startDir;
        if (!endsWithSeparator(path)) path += platform::DirSeparator;
        // One character short of the capacity, which leaves room for the separator added below.
        path = (path + "DATA").substr(0, capacity - 1);
    }
    if (!endsWithSeparator(path) && path.size() < capacity) path += platform::DirSeparator;
    return path;
}

}  // namespace vantrel
