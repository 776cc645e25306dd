// The please-wait box: stays on the desktop, not modal, while long work runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/geometry.h"

namespace vantrel {

// Shows the box at once. While one is open, a further call does nothing (the first text
// stays).
void OpenWaitBox(const std::string& text, const std::string& title);
// Removes the open box; nothing when none is open.
void CloseWaitBox();
// True while a wait box is open.
bool WaitBoxOpen();
// The screen cell one blank after `words` in the open box's text, where work can write its
// progress straight onto the screen; nothing when no box is open or its text lacks them.
std::optional<ui::Point> WaitBoxPlaceAfter(std::string_view words);

}  // namespace vantrel
