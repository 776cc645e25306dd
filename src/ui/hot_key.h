// Hot-key matching shared by labels, buttons, radio buttons and check boxes.
#pragma once

#include "ui/draw_buffer.h"
#include "ui/event.h"
#include "ui/group.h"

namespace vantrel::ui {

// True when key event e presses the hot letter hot (upper case, 0 for none): Alt+letter
// always, the letter alone only when plainToo says so. Plain letters go to controls in the
// post-process pass, that is only when the focused control (an input line) did not take it.
bool isHotKey(const Event& e, char hot, bool plainToo);

// True when the owner of v is in the post-process pass of its routing.
inline bool inPostProcess(const View& v) {
    return v.owner() && v.owner()->phase() == Phase::PostProcess;
}

}  // namespace vantrel::ui
