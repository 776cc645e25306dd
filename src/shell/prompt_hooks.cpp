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

// Asked anew at each prompt, because the hooks are connected before the application exists and
// stay connected after it is destroyed.
bool running() {
    return ui::Application::instance() != nullptr;
}

void message(const std::string& text, const std::string& title) {
    if (running()) {
        ShowMessage(text, title);
        return;
    }
    // A bare carriage return would send a terminal back to the start of the line and overwrite the
    // text, so a copy with spaces is printed.
    std::string line = text;
    for (char& c : line)
        if (c == '\r') c = ' ';
    std::fprintf(stderr, "%s: %s\n", title.c_str(), line.c_str());
}

}  // namespace

void ConnectPrompts() {
    Prompts p;
    p.showMessage = message;
    // Without an application the && stops before the box is opened, and the answer is false, that
    // is No.
    p.askYesNo = [](const std::string& text, const std::string& title) {
        return running() && AskYesNo(text, title);
    };
    p.openWaitBox = [](const std::string& text, const std::string& title) {
        if (running()) OpenWaitBox(text, title);
    };
    p.closeWaitBox = [] { CloseWaitBox(); };
    p.setStartupDetails = [](const StartupDetails& defaults) -> std::optional<StartupDetails> {
        if (!running()) return std::nullopt;
        return SetStartupDetails(defaults);
    };
    // All the hooks go in as one set, replacing whatever was connected before.
    setPrompts(std::move(p));
}

void DisconnectPrompts() {
    setPrompts({});
}

}  // namespace vantrel
