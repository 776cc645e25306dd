// The narrow interface between the toolkit and whatever shows its cells and gives it input:
// the real terminal (ui_terminal) or memory (ui_headless).
#pragma once

#include <optional>

#include "ui/event.h"
#include "ui/screen_buffer.h"

namespace vantrel::ui {

class Backend {
  public:
    virtual ~Backend() = default;

    // Current size in cells. The toolkit lays out its desktop to this size.
    virtual int columns() const = 0;
    virtual int rows() const = 0;

    // Shows a whole frame. The backend sends only what differs from what is already shown.
    virtual void present(const ScreenBuffer& screen, const CursorState& cursor) = 0;
    // Forgets what is shown, so the next present repaints every cell (after graphics or a shell).
    virtual void invalidate() = 0;

    // Waits at most timeoutMs (0: do not wait, negative: wait for ever) for the next event.
    // A terminal resize arrives as a broadcast of cm::ScreenResized.
    virtual std::optional<Event> nextEvent(int timeoutMs) = 0;
    // Waits at most timeoutMs until an event is ready, without taking it.
    virtual bool waitForInput(int timeoutMs) = 0;

    // Hands the terminal back to the user (shell, Ctrl+Z) and takes it again.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // True when no input will ever come again (a test script that has run out). The toolkit's
    // loops then end, innermost first, instead of waiting for ever.
    virtual bool inputEnded() const { return false; }

    // True when the cells reach a real terminal, whose colours the environment describes.
    virtual bool showsOnTerminal() const { return false; }

    // The speaker: a tone of the given pitch and length (a terminal bell where there is no tone).
    virtual void beep(int hz, int ms) = 0;
};

}  // namespace vantrel::ui
