// The database layer's prompts, answered by the program's boxes.
#include "shell/prompt_hooks.h"

#include <cstdio>

#include "db/prompts.h"
#include "dialogs/message_box.h"
#include "dialogs/wait_box.h"
#include "maintain/startup_details_dialog.h"
#include "ui/application.h"

namespace vantrel {

namespace {

void message(ui::Application* app, const std::string& text, const std::string& title) {
    if (app) {
        ShowMessage(app, text, title);
        return;
    }
    std::string line = text;
    for (char& c : line)
        if (c == '\r') c = ' ';
    std::fprintf(stderr, "%s: %s\n", title.c_str(), line.c_str());
}

}  // namespace

// The hooks read the session's application when they are called: it runs only while the
// menus do.
void ConnectPrompts(Session& session) {
    Prompts p;
    p.showMessage = [&session](const std::string& text, const std::string& title) {
        message(session.App, text, title);
    };
    p.askYesNo = [&session](const std::string& text, const std::string& title) {
        return session.App && AskYesNo(session.App, text, title);
    };
    p.openWaitBox = [&session](const std::string& text, const std::string& title) {
        if (session.App) OpenWaitBox(session.App, text, title);
    };
    p.closeWaitBox = [&session] { CloseWaitBox(session.App); };
    p.setStartupDetails =
        [&session](const StartupDetails& defaults) -> std::optional<StartupDetails> {
        if (!session.App) return std::nullopt;
        return SetStartupDetails(session.App, defaults);
    };
    session.State.UserPrompts = std::move(p);
}

}  // namespace vantrel
