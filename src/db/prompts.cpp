// The prompt hooks and their non-interactive defaults.
#include "db/prompts.h"

#include <cstdio>

namespace vantrel {
namespace {

// Keeps one set of hooks for the whole program and sends each prompt through it, using a fallback
// where a hook is empty. The set is built on first use, so hooks can be installed even while other
// static objects are being initialised.
Prompts& slot() {
    static Prompts prompts;
    return prompts;
}

}  // namespace

Prompts setPrompts(Prompts prompts) {
    // Taken out before the overwrite, so the caller can hand the old set back later to restore it.
    Prompts old = std::move(slot());
    slot() = std::move(prompts);
    return old;
}

namespace prompt {

void ShowMessage(const std::string& text, const std::string& title) {
    if (slot().showMessage) {
        slot().showMessage(text, title);
    } else {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
}

bool AskYesNo(const std::string& text, const std::string& title) {
    return slot().askYesNo ? slot().askYesNo(text, title) : false;
}

void OpenWaitBox(const std::string& text, const std::string& title) {
    if (slot().openWaitBox) slot().openWaitBox(text, title);
}

void CloseWaitBox() {
    if (slot().closeWaitBox) slot().closeWaitBox();
}

std::optional<StartupDetails> SetStartupDetails(const StartupDetails& defaults) {
    if (slot().setStartupDetails) return slot().setStartupDetails(defaults);
    return std::nullopt;
}

}  // namespace prompt
}  // namespace vantrel
