// Where the program's own files are: the folder of the running program, and the help file
// looked for beside it and where an installation puts it.
#pragma once

#include <string>

namespace vantrel::platform {

// Where an installed help file lies, seen from the program's directory (PREFIX/bin).
inline constexpr const char* kInstalledHelpFolder = "../share/vantrel";

// The directory of the running program's own file, without a separator at its end ("" when
// it cannot be told).
std::string programDirectory();

// The help file `name`: in the current directory (given back as a full path, since commands
// change the directory), in `programDirectory`, or in kInstalledHelpFolder from there; ""
// when none holds it.
std::string findHelpFile(const std::string& name, const std::string& programDirectory);

}  // namespace vantrel::platform
