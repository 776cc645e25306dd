// MainApp: event filter, dispatch, idle hook and the date view's place.
#include "shell/main_app.h"

#include <memory>

#include "dialogs/wait_box.h"
#include "shell/date_view.h"
#include "shell/help_request.h"
#include "shell/menu_framework.h"

namespace vantrel {

MainApp::MainApp(ui::Backend& backend, Session& session, MenuTable& menus)
    : MainAppInput(backend),
      Application(input),
      session_(session),
      menus_(menus),
      sessionApp_(session.App) {
    // The session's commands show their boxes here while this application runs.
    session_.App = this;
    setMenu(menus_.Menus);
    setStatusItems(menus_.StatusKeys);
    insertDateView();
}

MainApp::~MainApp() {
    session_.App = sessionApp_;
}

void MainApp::getEvent(ui::Event& e) {
    Application::getEvent(e);
    if (e.what == ui::EventKind::Command && e.message.command == ui::cm::Help) {
        // Cleared even when the window is already open, so the command goes no further. The modal
        // window's own loop reads through here too, and helpOpen_ stops a second window.
        e.clear();
        if (!helpOpen_) showHelp(helpContext());
    }
}

void MainApp::showHelp(std::uint16_t context) {
    helpOpen_ = true;
    ShowHelpTopic(this, menus_.HelpFilePath, context);
    helpOpen_ = false;
}

void MainApp::handleEvent(ui::Event& e) {
    Application::handleEvent(e);
    if (e.what == ui::EventKind::Command) {
        if (CommandProc proc = FindCommandProc(menus_, e.message.command)) {
            proc(session_);
            CloseWaitBox(this);
            session_.endCommand();
        }
    }
    e.clear();
}

void MainApp::idle() {
    Application::idle();
    if (IdleHook hook = menus_.Idle) hook(session_, *this);
}

ui::Rect MainApp::dateViewBounds() const {
    return DateViewBounds(extent());
}

// In front of the menu bar, over the right end of its line.
void MainApp::insertDateView() {
    dateView_ = insert(std::make_unique<DateView>(dateViewBounds()));
}

void MainApp::updateDateView(DateOrder order) {
    if (auto* view = dynamic_cast<DateView*>(dateView_))
        view->Update(order, session_.Clock.today());
}

}  // namespace vantrel
