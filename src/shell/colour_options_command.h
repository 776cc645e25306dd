// The colours command: choose, save, apply.
#pragma once

#include <cstdint>

#include "db/program_state.h"
#include "db/session.h"

namespace vantrel {

// Stores the palette number in ColourChoice of startup.dat (StartDir + "/startup.dat"): the
// record is read again, its one field changed and the file replaced whole. The in-memory
// settings of `state` take the record read. A failure is reported (CheckIO); false then.
bool SaveColourChoice(ProgramState& state, std::uint8_t paletteNumber);

// The colours command: the dialog on the session's application's palette number and markers,
// the palette number saved (also after Esc), and the screen redrawn with the choice.
void ChangeColourOptions(Session& session);

}  // namespace vantrel
