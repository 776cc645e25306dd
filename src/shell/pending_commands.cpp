// Command procedures of the menu table that are not written yet: each does nothing (see
// pending_commands.h for how this file is kept).
#include "shell/pending_commands.h"

namespace vantrel {

void CompuServeImportCommand() {}
void UserDefinedImportCommand() {}

}  // namespace vantrel
