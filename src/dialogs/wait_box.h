// The please-wait box: stays on the desktop, not modal, while long work runs.
#pragma once

#include <string>

namespace vantrel {

// Shows the box at once. While one is open, a further call does nothing (the first text
// stays).
void OpenWaitBox(const std::string& text, const std::string& title);
// Shows another text in the open box (its size stays as the first text made it) at once;
// nothing when none is open.
void SetWaitBoxText(const std::string& text);
// Removes the open box; nothing when none is open.
void CloseWaitBox();
// True while a wait box is open.
bool WaitBoxOpen();

}  // namespace vantrel
