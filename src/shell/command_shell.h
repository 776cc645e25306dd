// The "Dos Shell" command: the terminal handed to a command shell until the user leaves it.
#pragma once

#include <string>

#include "db/session.h"

namespace vantrel {

// What the user reads before the shell starts.
inline constexpr const char* ShellNotice = "Enter EXIT to return to the application.";

// The shell to start: COMSPEC when set and not empty, else SHELL, else /bin/sh.
std::string ShellProgram();

// Runs `program` with no arguments on the terminal and waits for it to end: its exit status
// (128 + the signal when a signal ended it), or -1 when it could not be started. Ctrl+C and
// Ctrl+\ reach only the shell.
int RunShellProgram(const std::string& program);

// "~D~os Shell": a command shell until EXIT, the terminal handed over and taken back.
void DosShell(Session& session);

}  // namespace vantrel
