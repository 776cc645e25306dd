// The colours command: choose, save, apply.
#pragma once

#include <cstdint>

namespace vantrel {

// Stores the palette number in ColourChoice of startup.dat (StartDir + "/startup.dat"): the
// record is read again, its one field changed and the file replaced whole. The in-memory
// settings take the record read. A failure is reported (CheckIO); false then.
bool SaveColourChoice(std::uint8_t paletteNumber);

// The colours command: the dialog on the application's palette number and markers, the
// palette number saved (also after Esc), and the screen redrawn with the choice.
void ChangeColourOptions();

}  // namespace vantrel
