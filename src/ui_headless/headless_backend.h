// The test backend: the toolkit's screen in memory at a chosen size, and a scripted user.
//
// The script is a queue of steps: keys, typed text, mouse actions, pauses, size changes and
// checks. The scripted user acts only while the program waits for input (nextEvent with a
// timeout other than 0); a poll (timeout 0) finds nothing, so the loop's idle pass and
// repaint always run before the next step, as they would for a real user's keystroke.
// Check steps (expect) and the onWait hook run at such a wait, on the screen as it was just
// presented.
//
// When the script has run out: a mouse button still held is released first; after that
// inputEnded() is true, and the toolkit ends the innermost modal view with cm::Cancel, then
// the next one, and finally the application with cm::Quit, so a test never hangs. A direct
// caller that waits for ever (timeout < 0) gets Esc.
//
// Time is a fake clock: every scripted event takes 20 ms, pauses take what they say, and a
// wait that finds a pause consumes its timeout. Mouse events carry that clock's time, by which
// the application recognises double clicks as it does on a real terminal.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ui/backend.h"

namespace vantrel::ui {

class HeadlessBackend : public Backend {
  public:
    using Check = std::function<void(HeadlessBackend&)>;

    explicit HeadlessBackend(int columns = 80, int rows = 25);

    // --- The script (each call appends steps and returns *this for chaining).
    // Space-separated key names (see keyFromName), with 'quoted text' typed as characters:
    //   keys("Alt+S Down Enter 'Microsoft' Tab 'MSFT' Enter")
    HeadlessBackend& keys(std::string_view script);
    HeadlessBackend& key(KeyCode k);
    HeadlessBackend& type(std::string_view text);  // each character as a key
    HeadlessBackend& click(int x, int y, std::uint8_t buttons = button::Left);
    HeadlessBackend& doubleClick(int x, int y);
    HeadlessBackend& mouseDown(int x, int y, std::uint8_t buttons = button::Left);
    HeadlessBackend& mouseMove(int x, int y);  // with the held buttons
    HeadlessBackend& mouseUp(int x, int y);
    // Press at from, move one step at a time to `to` (first along x, then y), release.
    HeadlessBackend& drag(Point from, Point to);
    HeadlessBackend& wheel(int x, int y, int direction);
    // Time passes with nothing happening (a held button repeats meanwhile).
    HeadlessBackend& pause(int ms);
    // The terminal changes size.
    HeadlessBackend& resize(int columns, int rows);
    HeadlessBackend& event(const Event& e);
    // A check run when the program next waits for input.
    HeadlessBackend& expect(Check check);
    // Called at every wait for input, before the next step is taken.
    void onWait(Check hook) { onWait_ = std::move(hook); }
    // Called after every frame the program presents, with the frame on the screen: what a
    // user sees while the program works without waiting for input.
    void onPresent(Check hook) { onPresent_ = std::move(hook); }

    bool scriptDone() const { return steps_.empty(); }
    // Drops the steps not yet taken: a run that ended early (a failure reported) leaves them,
    // and the next run of the same script must not begin with them.
    void dropScript() { steps_.clear(); }
    std::size_t stepsLeft() const { return steps_.size(); }
    int waits() const { return waits_; }
    long long nowMs() const { return clock_; }

    // --- The screen as last presented.
    const ScreenBuffer& screen() const { return shown_; }
    const CursorState& cursor() const { return cursor_; }
    int presents() const { return presents_; }
    // How often the toolkit asked for every cell to be sent again (a full redraw).
    int invalidates() const { return invalidates_; }
    // Row y as code page 437 bytes.
    std::string row(int y) const;
    std::string text(int x, int y, int length) const;
    std::uint8_t charAt(int x, int y) const;
    Attr attr(int x, int y) const;
    // First cell (reading order) where s starts, if anywhere.
    std::optional<Point> find(std::string_view s) const;
    bool contains(std::string_view s) const { return find(s).has_value(); }
    // The whole screen as UTF-8 rows with row numbers, for failure messages.
    std::string dump() const;
    // Tones asked for (pitch, length).
    const std::vector<std::pair<int, int>>& beeps() const { return beeps_; }
    int suspends() const { return suspends_; }

    // --- Backend.
    int columns() const override { return columns_; }
    int rows() const override { return rows_; }
    void present(const ScreenBuffer& screen, const CursorState& cursor) override;
    void invalidate() override { ++invalidates_; }
    std::optional<Event> nextEvent(int timeoutMs) override;
    bool waitForInput(int timeoutMs) override;
    void suspend() override { ++suspends_; }
    void resume() override {}
    void beep(int hz, int ms) override { beeps_.emplace_back(hz, ms); }
    bool inputEnded() const override { return ended_; }

  private:
    struct Pause {
        int ms;
    };
    struct Resize {
        int columns, rows;
    };
    using Step = std::variant<Event, Pause, Resize, Check>;

    HeadlessBackend& push(Step s);
    Event mouse(EventKind what, int x, int y, std::uint8_t buttons);
    // The event taken from the script, with the double-click flag and held-button state.
    Event take(Event e);

    int columns_;
    int rows_;
    std::deque<Step> steps_;
    Check onWait_;
    Check onPresent_;
    ScreenBuffer shown_;
    CursorState cursor_;
    int presents_ = 0;
    int invalidates_ = 0;
    int waits_ = 0;
    int suspends_ = 0;
    long long clock_ = 0;
    bool ended_ = false;
    std::uint8_t held_ = 0;
    Point lastMouse_;
    std::vector<std::pair<int, int>> beeps_;
};

}  // namespace vantrel::ui
