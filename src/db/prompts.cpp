// The prompt hooks' non-interactive defaults.
#include "db/prompts.h"

#include <cstdio>

namespace vantrel::prompt {

void ShowMessage(const Prompts& prompts, const std::string& text, const std::string& title) {
    if (prompts.showMessage) {
        prompts.showMessage(text, title);
    } else {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
}

bool AskYesNo(const Prompts& prompts, const std::string& text, const std::string& title) {
    return prompts.askYesNo ? prompts.askYesNo(text, title) : false;
}

void OpenWaitBox(const Prompts& prompts, const std::string& text, const std::string& title) {
    if (prompts.openWaitBox) prompts.openWaitBox(text, title);
}

void CloseWaitBox(const Prompts& prompts) {
    if (prompts.closeWaitBox) prompts.closeWaitBox();
}

std::optional<StartupDetails> SetStartupDetails(const Prompts& prompts,
                                                const StartupDetails& defaults) {
    if (prompts.setStartupDetails) return prompts.setStartupDetails(defaults);
    return std::nullopt;
}

}  // namespace vantrel::prompt
