// The desktop needs at least 80 x 25 cells. A backend wrapper that, on a smaller terminal,
// shows a notice asking for a larger one instead of the desktop, tells the toolkit 80 x 25, and
// lets nothing reach the hidden desktop but Alt+X (which ends the program as usual) and the
// terminal's own resize. It sits above every backend, so the real terminal and the tests
// share it.
#pragma once

#include "ui/backend_filter.h"

namespace vantrel::ui {

constexpr int kMinColumns = 80;
constexpr int kMinRows = 25;

constexpr bool terminalTooSmall(int columns, int rows) {
    return columns < kMinColumns || rows < kMinRows;
}

// A columns x rows screen that says "Please enlarge the terminal to at least 80 x 25" and how
// large the terminal is now, centred and wrapped at word breaks where the screen is narrow.
ScreenBuffer makeSizeNotice(int columns, int rows);

// True for the events that reach the desktop while the notice hides it.
bool passesSizeNotice(const Event& e);

class SizeGuard : public BackendFilter {
  public:
    using BackendFilter::BackendFilter;

    bool tooSmall() const { return terminalTooSmall(inner().columns(), inner().rows()); }

    int columns() const override { return tooSmall() ? kMinColumns : inner().columns(); }
    int rows() const override { return tooSmall() ? kMinRows : inner().rows(); }
    void present(const ScreenBuffer& screen, const CursorState& cursor) override;
    std::optional<Event> nextEvent(int timeoutMs) override;
};

}  // namespace vantrel::ui
