// A backend that stands in front of another one: every call goes through to the backend behind
// it, so that a filter overrides only what it changes (the events it lets through, the size it
// tells).
#pragma once

#include "ui/backend.h"

namespace vantrel::ui {

class BackendFilter : public Backend {
  public:
    explicit BackendFilter(Backend& inner) : inner_(inner) {}

    int columns() const override { return inner_.columns(); }
    int rows() const override { return inner_.rows(); }
    void present(const ScreenBuffer& screen, const CursorState& cursor) override {
        inner_.present(screen, cursor);
    }
    void invalidate() override { inner_.invalidate(); }
    std::optional<Event> nextEvent(int timeoutMs) override { return inner_.nextEvent(timeoutMs); }
    bool waitForInput(int timeoutMs) override { return inner_.waitForInput(timeoutMs); }
    void suspend() override { inner_.suspend(); }
    void resume() override { inner_.resume(); }
    bool inputEnded() const override { return inner_.inputEnded(); }
    bool showsOnTerminal() const override { return inner_.showsOnTerminal(); }
    void beep(int hz, int ms) override { inner_.beep(hz, ms); }

  protected:
    Backend& inner() const { return inner_; }

  private:
    Backend& inner_;
};

}  // namespace vantrel::ui
