// MainApp: the program's application object. It builds its menu bar and status line from the
// run's menu table, filters every event (help, mouse buttons), dispatches bound commands and runs
// the idle hook.
#pragma once

#include <cstdint>

#include "db/dates.h"
#include "db/session.h"
#include "shell/mouse_button_filter.h"
#include "ui/application.h"

namespace vantrel {

struct MenuTable;

// Holds the mouse filter, so that it exists before the application that reads through it.
struct MainAppInput {
    explicit MainAppInput(ui::Backend& backend) : input(backend) {}
    MouseButtonFilter input;
};

class MainApp : private MainAppInput, public ui::Application {
  public:
    // Menu bar and status line from the lists of `menus` as they stand now; its bound commands
    // and its idle hook run in `session`. Both outlive the application.
    MainApp(ui::Backend& backend, Session& session, MenuTable& menus);
    ~MainApp() override;

    // Every event of every loop. A press of any button but the left one alone never arrives
    // (the backend is read through MouseButtonFilter); a Help command opens the help window
    // for the current help context, unless one is open already.
    void getEvent(ui::Event& e) override;
    // The toolkit's own handling first, then the command table (a command found runs in the
    // session; then its wait box is closed and the session ends it); the event is always cleared.
    void handleEvent(ui::Event& e) override;
    // The toolkit's idle work, then the idle hook (FirstIdle).
    void idle() override;

    // Shows the help window for `context` modally (or "Cannot open Help File!").
    void showHelp(std::uint16_t context);
    bool helpOpen() const { return helpOpen_; }

    // The date at the right end of the menu line: brought up to date with the session's clock
    // on every idle pass.
    void updateDateView(DateOrder order);
    // Where the date view stands: the last 11 columns of the top line.
    ui::Rect dateViewBounds() const;
    ui::View* dateView() const { return dateView_; }

    // The table whose menus this application shows and whose commands it runs.
    MenuTable& menuTable() const { return menus_; }

  private:
    void insertDateView();

    Session& session_;
    MenuTable& menus_;
    ui::Application* sessionApp_;  // the session's application before this one, given back
    ui::View* dateView_ = nullptr;
    bool helpOpen_ = false;
};

}  // namespace vantrel
