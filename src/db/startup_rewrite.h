// One setting changed in startup.dat: the file is read again, changed and replaced whole, so
// the other settings stay as the file holds them.
#pragma once

#include <functional>
#include <optional>

#include "db/startup_settings.h"

namespace vantrel {

// The settings read from startup.dat with `change` made to them, once written back whole; nothing
// (pending code set, the file as it was) when startup.dat is missing, short, unreadable or
// cannot be replaced.
std::optional<StartupSettings> rewriteStartupSettings(
    const std::function<void(StartupSettings&)>& change);

}  // namespace vantrel
