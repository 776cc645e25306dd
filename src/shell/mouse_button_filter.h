// The program takes the left mouse button only: a backend wrapper that drops every press of
// any other button (and what follows it up to the release) before the toolkit sees it, so that
// no view, the status line and the menu bar included, ever acts on one.
#pragma once

#include "ui/backend.h"

namespace vantrel {

class MouseButtonFilter : public ui::Backend {
  public:
    explicit MouseButtonFilter(ui::Backend& inner) : inner_(inner) {}

    // True for the events the filter drops, given what it has seen before (updates that).
    bool drops(const ui::Event& e);

    int columns() const override { return inner_.columns(); }
    int rows() const override { return inner_.rows(); }
    void present(const ui::ScreenBuffer& screen, const ui::CursorState& cursor) override {
        inner_.present(screen, cursor);
    }
    void invalidate() override { inner_.invalidate(); }
    std::optional<ui::Event> nextEvent(int timeoutMs) override;
    bool waitForInput(int timeoutMs) override { return inner_.waitForInput(timeoutMs); }
    void suspend() override { inner_.suspend(); }
    void resume() override { inner_.resume(); }
    bool inputEnded() const override { return inner_.inputEnded(); }
    bool showsOnTerminal() const override { return inner_.showsOnTerminal(); }
    void beep(int hz, int ms) override { inner_.beep(hz, ms); }

  private:
    ui::Backend& inner_;
    bool dropping_ = false;  // a dropped press is still held: its moves and release go too
};

}  // namespace vantrel
