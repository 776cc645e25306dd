// The first run's "Set Start-up Details" dialog: the data directory and the country.
#pragma once

#include <memory>
#include <optional>

#include "db/prompts.h"
#include "ui/dialog.h"

namespace vantrel {

// The dialog loaded with `defaults`, not yet run.
std::unique_ptr<ui::Dialog> MakeStartupDetailsDialog(const StartupDetails& defaults);
// Runs the dialog with the defaults; the path and country chosen, or nothing after Cancel.
std::optional<StartupDetails> SetStartupDetails(ui::Application* app,
                                                const StartupDetails& defaults);

}  // namespace vantrel
