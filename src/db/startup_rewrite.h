// One setting changed in startup.dat: the file is read again, changed and replaced whole, so
// the other settings stay as the file holds them.
#pragma once

#include <functional>
#include <optional>

#include "db/program_state.h"
#include "db/startup_settings.h"
#include "platform/lookup.h"

namespace vantrel {

// The settings read from startup.dat with `change` made to them, once written back whole under
// the writers' lock; the failed step (the file as it was) when startup.dat is missing, short,
// unreadable or cannot be replaced, and nothing without a failure when the lock could not be
// had (the user has been told).
platform::Lookup<StartupSettings> rewriteStartupSettings(
    ProgramState& state, const std::function<void(StartupSettings&)>& change);

}  // namespace vantrel
