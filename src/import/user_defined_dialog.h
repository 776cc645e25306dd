// The "User Defined" dialog: the date code, the positions of the fields and whether the file
// is comma-delimited, as one UserLayout.
#pragma once

#include <memory>

#include "db/user_layout.h"
#include "ui/dialog.h"

namespace vantrel {

// The help topic of the dialog (the menu entry's).
inline constexpr std::uint16_t UserDefinedHelpContext = 29;

// The dialog filled from `layout`, not yet run.
std::unique_ptr<ui::Dialog> MakeUserDefinedDialog(const UserLayout& layout);
// Runs the dialog: true for "~O~k", with `layout` set from the dialog; false for Cancel, with
// `layout` as it was.
bool UserDefinedDialog(ui::Application* app, UserLayout& layout);

}  // namespace vantrel
