// The please-wait box: stays on the desktop, not modal, while long work runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/application.h"
#include "ui/geometry.h"

namespace vantrel {

// The box is on the desktop of app (at most one there); each call does nothing without an
// application.
// Shows the box at once. While one is open, a further call does nothing (the first text
// stays).
void OpenWaitBox(ui::Application* app, const std::string& text, const std::string& title);
// Shows another text in the open box (its size stays as the first text made it) at once;
// nothing when none is open.
void SetWaitBoxText(ui::Application* app, const std::string& text);
// Removes the open box; nothing when none is open.
void CloseWaitBox(ui::Application* app);
// True while a wait box is open.
bool WaitBoxOpen(ui::Application* app);
// The screen cell one blank after `words` in the open box's text, where work can write its
// progress straight onto the screen; nothing when no box is open or its text lacks them.
std::optional<ui::Point> WaitBoxPlaceAfter(ui::Application* app, std::string_view words);

}  // namespace vantrel
