// The menu commands not written yet. Each is a CommandProc: no parameters, no result; it asks
// through modal dialogs, reports its outcome in a message box and returns to the event loop.
//
// How this file is kept: every command is declared in the header of the folder that defines it
// (maintain/add_stock.h, shell/about_box.h, ...), and menu_table.cpp includes that header.
// Until a command is written it is declared here and defined empty in pending_commands.cpp.
// Whoever writes it deletes both lines in the same commit and includes the command's own
// header in menu_table.cpp, so that the program always links and every menu entry is bound.
#pragma once

namespace vantrel {

// Auto-Entry.
void CompuServeImportCommand();
void UserDefinedImportCommand();

}  // namespace vantrel
