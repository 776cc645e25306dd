// The application: menu bar on the top line, desktop, status line on the bottom line, and
// the event loop that drives them through a Backend.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/backend.h"
#include "ui/desktop.h"
#include "ui/double_click.h"
#include "ui/group.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace vantrel::ui {

class Window;

class Application : public Group {
  public:
    explicit Application(Backend& backend);
    ~Application() override;

    // Runs the event loop until cm::Quit; returns the ending command.
    std::uint16_t run();

    Desktop& desktop() { return *desktop_; }
    MenuBar& menuBar() { return *menuBar_; }
    StatusLine& statusLine() { return *statusLine_; }
    Backend& backend() { return backend_; }
    void setMenu(Menu menu) { menuBar_->setMenu(std::move(menu)); }
    void setStatusItems(std::vector<StatusItem> items) { statusLine_->setItems(std::move(items)); }

    // --- The event source of every loop (the application's, each modal view's, and every
    // mouse-tracking loop). The order: a put-back event; else an event the backend already
    // has; else the idle pass, a repaint and a wait. Keys and presses on the status line are
    // then given to the status line, which turns its keys into commands. Override to filter
    // (call this first, then change or clear e).
    virtual void getEvent(Event& e);
    // Runs while the program waits for input, in every loop, nested ones included. An idle pass
    // that ends the application (endModal(cm::Quit)) ends the run at once.
    virtual void idle();
    // The one-event put-back queue: the next getEvent returns e (a second put replaces it).
    void putEvent(const Event& e);
    // True once the backend says no more input will ever come (a finished test script).
    // The loop then ends the innermost modal view with cm::Cancel, or the application with
    // cm::Quit.
    bool inputEnded() const { return backend_.inputEnded(); }
    // The views whose modal loops are running (execView), outermost first. A loop started
    // inside another (help opened by the event filter while a menu is open) comes after it,
    // wherever its view sits in the tree.
    const std::vector<View*>& modalViews() const { return modalViews_; }

    // Runs a dialog modally on the desktop; returns its ending command.
    std::uint16_t execDialog(View& dialog) { return desktop_->execView(dialog); }
    // Inserts a window into the desktop if it is valid(cm::Valid); nullptr (and the window
    // deleted) otherwise.
    Window* insertWindow(std::unique_ptr<Window> window);
    // Deletes a view at the start of the next event (Group::destroy uses it).
    void deleteLater(std::unique_ptr<View> view);

    // --- Screen.
    ScreenBuffer* screenBuffer() override { return &screen_; }
    ScreenBuffer& screen() { return screen_; }
    void invalidate() { dirty_ = true; }
    // Repaints what changed and shows it now (long work shows a box this way before it
    // starts, since no loop runs while it works).
    void flush();
    // Repaints every view and makes the backend send every cell again.
    void redrawAll();
    // The cursor as the focused view wants it.
    CursorState cursorState() const;

    // --- Colours.
    Palette getPalette() const override;
    int paletteNumber() const { return paletteNumber_; }
    // Switches to application palette n (0..4) and redraws everything.
    void setPaletteNumber(int n);
    // The "use symbols" markers: controls draw focus and default markers when it is on.
    bool useSymbols() const { return useSymbols_; }
    void setUseSymbols(bool on);
    // Both at once, with one redraw (the start's screen).
    void setPaletteAndSymbols(int n, bool useSymbols);

    // The help context in effect: the highlighted menu entry while a menu is open, else the
    // focused view's (or its window's).
    std::uint16_t helpContext() const { return getHelpCtx(); }

    void handleEvent(Event& e) override;
    void draw() override {}

    // Timing of mouse auto-repeat while a button is held (ms).
    static constexpr int kAutoDelayMs = 400;
    static constexpr int kAutoRepeatMs = 100;
    // How long one wait lasts when nothing happens; the idle pass runs after each.
    static constexpr int kIdleWaitMs = 100;

  private:
    friend class Group;  // execView keeps modalViews_
    // The root of its own tree: every view in it finds this application (View::application).
    Application* asApplication() const override { return const_cast<Application*>(this); }
    std::optional<Event> fetch(int timeoutMs);
    void resizeToBackend();
    void endInnermostModal();

    Backend& backend_;
    ScreenBuffer screen_;
    Desktop* desktop_ = nullptr;
    MenuBar* menuBar_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    std::optional<Event> pending_;
    std::vector<View*> modalViews_;
    std::vector<std::unique_ptr<View>> graveyard_;
    CursorState shownCursor_;
    bool dirty_ = true;
    int paletteNumber_ = 0;
    bool useSymbols_ = false;
    // Mouse state for auto-repeat.
    std::uint8_t buttons_ = 0;
    Point mouseAt_;
    bool repeating_ = false;
    DoubleClickRecogniser clicks_;
};

// The "use symbols" flag of the application `view` is shown in (false while it is in none).
bool useSymbols(const View& view);

}  // namespace vantrel::ui
