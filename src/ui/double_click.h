// Double clicks, recognised once above every backend: two presses of the same button on the
// same cell within kDoubleClickMs, by the times the backend stamped on its mouse events.
#pragma once

#include <cstdint>

#include "ui/event.h"

namespace vantrel::ui {

class DoubleClickRecogniser {
  public:
    static constexpr int kDoubleClickMs = 400;

    // Sets e.mouse.doubleClick on a press that is the second of a double click; a third
    // press in time starts afresh. Other events are left as they are.
    void mark(Event& e);

  private:
    std::int64_t lastPressMs_ = 0;
    Point lastPressAt_{-1, -1};
    std::uint8_t lastButtons_ = 0;
    bool lastWasDouble_ = false;
};

}  // namespace vantrel::ui
